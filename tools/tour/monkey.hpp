#pragma once

#include <cstdint>
#include <string>

#include "base/time.hpp"

namespace slots::tour {

struct MonkeyRun {
    std::string edition = "tarvik";
    std::string device;  ///< the seed chooses when it is empty
    std::uint64_t seed = 1;
    Millis time{};
};

/// Plays at random: taps, holds, drags, cancelled touches, suspends, restarts and failing services. Returns a
/// line on what was played. Throws a `Failure` with the seed and the last app-flow steps on an unhandled
/// error, a missing frame or sound, a screen that no touch leaves, or a balance that nothing accounts for.
std::string playAtRandom(const MonkeyRun& run);

}  // namespace slots::tour
