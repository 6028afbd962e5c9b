#pragma once

#include <cmath>

#include "rules/status.hpp"

namespace slots {

inline constexpr double FULL_TURN = 360;

/// From 0 up to a full turn, also for a negative angle.
inline double reducedAngle(double degrees) {
    return degrees - std::floor(degrees / FULL_TURN) * FULL_TURN;
}

/// Rounded down to four decimals.
inline double truncatedAngle(double degrees) {
    return std::floor(10000 * degrees) / 10000;
}

/// How far the status ring is turned clockwise when that status is at its top.
constexpr double statusRingAngle(Status status) {
    return PerStatus<double>{{0, 90, 180, 270}}[status];
}

}  // namespace slots
