#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/call_queue.hpp"
#include "base/time.hpp"
#include "stage/fwd.hpp"
#include "stage/job.hpp"
#include "stage/task.hpp"
#include "stage/tween.hpp"

namespace slots::stage {

class Scheduler;

/// Owns timers, tweens, frame listeners, tasks and pending answers, and cancels them when it ends. Nothing
/// started here runs or completes inside the call that starts it, tasks aside. A callback may cancel, replace
/// or destroy anything, itself and its scope included.
class Scope {
public:
    static constexpr int ENDLESS = 0;

    /// Which of the stage's clocks the scope goes by.
    enum class Clock {
        game,    ///< stands still while the game is held
        device,  ///< for what the device itself shows, which moves on while the game is held
    };

    explicit Scope(Stage& stage, Clock clock = Clock::game);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    /// A scope for one part of a screen, on the same clock: cancelled with this one, or alone.
    Scope child() { return Scope(stage_, this); }
    /// Cancels everything here and in the child scopes. The scope can be used again.
    void cancelAll();

    Stage& stage() const { return stage_; }
    Millis now() const;

    Handle after(Millis delay, Callback callback);
    Handle wait(Millis delay);
    /// Ticks `count` times and then completes. Periods under a frame catch up; 0 ticks once a frame.
    Handle every(Millis period, Callback tick, int count = ENDLESS);

    /// A tween runs to its end even when its node is removed, so that no timeline stalls.
    Handle tween(NodePtr node, TweenTarget target, Millis time = DEFAULT_TWEEN_TIME,
                 TweenOptions options = {});
    /// A tween of anything else: `apply` gets the eased progress, ending with exactly 1.
    Handle animate(Millis time, std::function<void(double)> apply, TweenOptions options = {});
    /// Fades the node out and in again once per `period`, without end.
    Handle blink(NodePtr node, Millis period = DEFAULT_TWEEN_TIME);
    /// Plays the sprite; completes in the frame in which it stops.
    Handle play(SpritePtr sprite);

    /// Called at the end of every step with the time since launch, in the order of registration.
    Handle onFrame(std::function<void(Millis)> listener);
    /// Completes at the end of the first step in which `condition` holds.
    Handle until(std::function<bool()> condition);
    /// A job that completes when somebody calls `complete` on its handle: lets a task await a callback.
    Handle pending();

    /// Starts the task at once and runs it up to its first wait.
    Handle run(Task task);

    /// Wraps the callback of a device service or a longer-lived object, so that it does nothing once this
    /// scope has been cancelled.
    template <class Function>
    auto guard(Function function) {
        return [alive = std::weak_ptr(token()), function = std::move(function)](auto&&... args) {
            if (!alive.expired()) function(std::forward<decltype(args)>(args)...);
        };
    }

private:
    Scope(Stage& stage, Scope* parent);

    Handle own(std::shared_ptr<Job> job);
    const std::shared_ptr<bool>& token();

    Stage& stage_;
    Scheduler& scheduler_;
    Scope* parent_ = nullptr;
    std::vector<Scope*> children_;
    std::vector<std::shared_ptr<Job>> jobs_;
    std::shared_ptr<bool> token_;
};

}  // namespace slots::stage
