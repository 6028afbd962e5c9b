#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/time.hpp"
#include "stage/fwd.hpp"
#include "stage/job.hpp"
#include "stage/tween.hpp"

namespace slots::stage {

/// Drives the jobs that go by one of the stage's clocks, which counts `frame`. A job never runs in the step
/// in which it was added.
class Scheduler {
public:
    Scheduler(Stage& stage, const std::int64_t& frame) : stage_(stage), frame_(frame) {}
    ~Scheduler();

    Millis now() const { return FRAME_TIME * static_cast<double>(frame_); }

    /// `count` 0 is endless.
    std::shared_ptr<Job> addTimer(Millis period, Callback tick, int count);
    std::shared_ptr<Job> addAnimation(Millis time, std::function<void(double)> apply, TweenOptions options);
    /// The job completes when `listener` returns true.
    std::shared_ptr<Job> addFrameListener(std::function<bool(Millis)> listener);

    void runTimers();
    void runAnimations();
    void runFrameListeners();

private:
    template <class Signature>
    class ClockJob;
    class Timer;
    class Animation;
    class FrameListener;

    template <class T>
    void runEach(std::vector<std::shared_ptr<T>>& jobs, const char* kind);

    Stage& stage_;
    const std::int64_t& frame_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Animation>> animations_;
    std::vector<std::shared_ptr<FrameListener>> frameListeners_;
};

}  // namespace slots::stage
