#include "base/random.hpp"

namespace slots {

Random::Random(std::uint64_t seed) {
    // SplitMix64 spreads the seed, so that neighbouring seeds give unrelated games.
    for (std::uint64_t& word : state_) {
        seed += 0x9e3779b97f4a7c15;
        word = (seed ^ (seed >> 30)) * 0xbf58476d1ce4e5b9;
        word = (word ^ (word >> 27)) * 0x94d049bb133111eb;
        word ^= word >> 31;
    }
}

}  // namespace slots
