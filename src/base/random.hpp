#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <iterator>

namespace slots {

/// The game's random generator (xoshiro256++). Unlike the standard distributions, its draws are the same
/// with every compiler, so a seed always replays the same game.
class Random {
public:
    explicit Random(std::uint64_t seed);

    /// Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) {
        const double choices = static_cast<double>(high) - low + 1;
        return static_cast<int>(low + static_cast<std::int64_t>(uniform() * choices));
    }

    /// One element of a list that is not empty.
    const auto& pick(const auto& list) { return list[between(0, static_cast<int>(std::ssize(list)) - 1)]; }

private:
    std::uint64_t next() {
        const std::uint64_t result = std::rotl(state_[0] + state_[3], 23) + state_[0];
        const std::uint64_t shifted = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= shifted;
        state_[3] = std::rotl(state_[3], 45);
        return result;
    }

    std::array<std::uint64_t, 4> state_{};
};

}  // namespace slots
