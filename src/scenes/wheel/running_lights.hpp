#pragma once

#include "widgets/screen.hpp"

namespace slots {

/// The lights of the wheel's rim: two runs chase each other, and now and then the whole ring blinks instead.
class RunningLights {
public:
    /// The lights go round the origin of `parent`.
    RunningLights(Screen& screen, stage::Group& parent, const stage::Frame& light, double radius);

    /// They move until the scene exits.
    void animateRunningLights();
    /// Ends a blink that the exit cut short.
    void showChase() { show(true, false); }

private:
    Point placeOf(int position) const;
    void setRunningLightPositions();
    stage::Task blinkLightsPeriodically();
    void show(bool chase, bool ring);

    Screen& screen_;
    stage::Scope scope_;
    double radius_;
    stage::GroupPtr runningLights_;
    stage::GroupPtr blinkingLights_;
    int start_ = 0;  // the position behind the first run's tail
};

}  // namespace slots
