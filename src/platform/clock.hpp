#pragma once

#include <chrono>

#include "base/time.hpp"

namespace slots::platform {

class Clock {
public:
    virtual ~Clock() = default;

    /// The device's date and time, since the epoch. The player can set it to anything.
    virtual std::chrono::milliseconds wallTime() const = 0;
    /// How far the device's time zone is ahead of UTC at a moment since the epoch.
    virtual std::chrono::seconds utcOffset(std::chrono::seconds moment) const = 0;
    /// Never goes back, and runs on while the app is suspended.
    virtual Millis sinceLaunch() const = 0;
};

}  // namespace slots::platform
