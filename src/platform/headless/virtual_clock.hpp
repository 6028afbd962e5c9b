/*
 * A clock that moves only when told to: the wall time is a base at launch plus the time advanced
 * since, so one `advance` moves both readings together.
 */
#pragma once

#include "platform/clock.hpp"

namespace slots::platform {

class VirtualClock : public Clock {
public:
    /// Wednesday, 15 January 2025, at noon UTC.
    static constexpr std::chrono::seconds DEFAULT_WALL_TIME{1'736'942'400};

    void advance(Millis time) { sinceLaunch_ += time; }
    // Takes off what has already elapsed, so `wallTime` gives `now` at once and runs on from
    // there.
    void setWallTime(std::chrono::milliseconds now) { wallTimeAtLaunch_ = now - elapsed(); }
    void setUtcOffset(std::chrono::seconds offset) { utcOffset_ = offset; }
    void relaunch() {
        // Must come before the reset, or the time elapsed so far would vanish from the wall time.
        wallTimeAtLaunch_ = wallTime();
        sinceLaunch_ = Millis{0};
    }

    std::chrono::milliseconds wallTime() const override { return wallTimeAtLaunch_ + elapsed(); }
    std::chrono::seconds utcOffset(std::chrono::seconds /*moment*/) const override { return utcOffset_; }
    Millis sinceLaunch() const override { return sinceLaunch_; }

private:
    std::chrono::milliseconds elapsed() const {
        return std::chrono::round<std::chrono::milliseconds>(sinceLaunch_);
    }

    std::chrono::milliseconds wallTimeAtLaunch_ = DEFAULT_WALL_TIME;
    std::chrono::seconds utcOffset_{0};
    Millis sinceLaunch_{0};
};

}  // namespace slots::platform
