/*
 * Runs timers, animations and frame listeners against a clock that moves only when the frame
 * counter behind it does. A job notes its time of birth and is held back until the clock has
 * passed it, so callbacks can add jobs to a list that is being worked through. The run methods
 * read the time once, call what is due through the stage's guarded(), and sweep out inactive jobs
 * only at the end, so pointers to jobs stay good meanwhile.
 */
#include "stage/scheduler.hpp"

#include <utility>

#include "stage/stage.hpp"

namespace slots::stage {

template <class Signature>
class Scheduler::ClockJob : public Job {
public:
    ClockJob(Millis now, std::function<Signature> callback)
        : bornAt(now), callback_(std::make_shared<const std::function<Signature>>(std::move(callback))) {}

    bool mayRun(Millis now) const { return isActive() && now > bornAt; }

    const Millis bornAt;

protected:
    /// A share in the callback, which keeps it whole when it cancels its own job.
    auto callback() const { return callback_; }

private:
    void release() override { callback_.reset(); }

    std::shared_ptr<const std::function<Signature>> callback_;
};

class Scheduler::Timer : public ClockJob<void()> {
public:
    Timer(Millis now, Millis period, Callback tick, int count)
        : ClockJob(now, std::move(tick)), period_(period), count_(count) {}

    // Reckoned from birth, not from the last tick, so late ticks do not add up to drift. With
    // period 0 the first deadline is the birth itself and later ones are 2, 3, ... frames after
    // it; mayRun() still holds the first tick back to the next frame.
    Millis deadline() const {
        const auto ticks = static_cast<double>(ticks_);
        return bornAt + (period_ > 0ms ? period_ * (ticks + 1) : ticks_ > 0 ? FRAME_TIME * (ticks + 1) : 0ms);
    }

    void fire() {
        const auto tick = callback();
        // Counted before the call, so a tick that throws is used up as well and the deadline moves
        // on. The first value compared is 1, which is why a count of 0 has no end.
        const bool isLast = ++ticks_ == count_;
        try {
            if (*tick) (*tick)();
        } catch (...) {
            if (isLast) cancel();
            throw;
        }
        if (isLast) complete();
    }

private:
    Millis period_;
    int count_;
    std::int64_t ticks_ = 0;
};

class Scheduler::Animation : public ClockJob<void(double)> {
public:
    Animation(Millis now, Millis time, std::function<void(double)> apply, TweenOptions options)
        : ClockJob(now, std::move(apply)), time_(time), options_(options) {}

    void run(Millis now) {
        const Millis elapsed = now - bornAt - options_.delay;
        if (elapsed + TIME_TOLERANCE < 0ms) return;
        reportStart();
        if (!isActive()) return;
        // With time_ 0 the first run is already over, which also keeps the division below from
        // dividing by zero.
        const bool isOver = elapsed + TIME_TOLERANCE >= time_;
        (*callback())(isOver ? 1 : ease(options_.easing, elapsed / time_));
        if (isOver) complete();
    }

private:
    Millis time_;
    TweenOptions options_;
};

class Scheduler::FrameListener : public ClockJob<bool(Millis)> {
public:
    using ClockJob::ClockJob;

    void run(Millis now) {
        if ((*callback())(now)) complete();
    }
};

Scheduler::~Scheduler() = default;

std::shared_ptr<Job> Scheduler::addTimer(Millis period, Callback tick, int count) {
    return timers_.emplace_back(std::make_shared<Timer>(now(), period, std::move(tick), count));
}

std::shared_ptr<Job> Scheduler::addAnimation(Millis time, std::function<void(double)> apply,
                                             TweenOptions options) {
    return animations_.emplace_back(std::make_shared<Animation>(now(), time, std::move(apply), options));
}

std::shared_ptr<Job> Scheduler::addFrameListener(std::function<bool(Millis)> listener) {
    return frameListeners_.emplace_back(std::make_shared<FrameListener>(now(), std::move(listener)));
}

void Scheduler::runTimers() {
    const Millis time = now();
    // The search starts afresh after a tick, since the tick can cancel timers and its own next
    // deadline may come after another's. Timers of a third and a half of a frame thus fire at 1/3,
    // 1/2, 2/3 and then both at 1.
    while (true) {
        // The list is in the order of creation, so the first of equal deadlines wins.
        Timer* next = nullptr;
        for (const auto& timer : timers_) {
            if (!timer->mayRun(time) || timer->deadline() > time + TIME_TOLERANCE) continue;
            if (!next || timer->deadline() + TIME_TOLERANCE < next->deadline()) next = timer.get();
        }
        if (!next) break;
        stage_.guarded("a timer", [next] { next->fire(); });
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->isActive(); });
}

void Scheduler::runAnimations() {
    runEach(animations_, "a tween");
}

void Scheduler::runFrameListeners() {
    runEach(frameListeners_, "a frame listener");
}

template <class T>
void Scheduler::runEach(std::vector<std::shared_ptr<T>>& jobs, const char* kind) {
    const Millis time = now();
    // By index, since callbacks add to the list.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        T& job = *jobs[i];
        if (job.mayRun(time)) stage_.guarded(kind, [&] { job.run(time); });
    }
    std::erase_if(jobs, [](const auto& job) { return !job->isActive(); });
}

}  // namespace slots::stage
