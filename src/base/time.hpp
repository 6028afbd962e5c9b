#pragma once

#include <chrono>

namespace slots {

using namespace std::chrono_literals;

/// Game time. Fractional, since a frame is not a whole number of milliseconds.
using Millis = std::chrono::duration<double, std::milli>;

inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr Millis FRAME_TIME{1000.0 / FRAMES_PER_SECOND};
/// Sums of frame times miss whole milliseconds by a hair; a moment this close to a deadline has reached it.
inline constexpr Millis TIME_TOLERANCE{1e-4};

}  // namespace slots
