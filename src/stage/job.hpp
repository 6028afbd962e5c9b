#pragma once

#include <memory>
#include <vector>

#include "base/call_queue.hpp"

namespace slots::stage {

/// Something that runs for a while and then either completes or is cancelled: a timer, a tween, a frame
/// listener or a task. The game sees jobs only through a `Handle`.
class Job : public std::enable_shared_from_this<Job> {
public:
    virtual ~Job() = default;

    bool isActive() const { return state_ == State::active; }
    bool wasCancelled() const { return state_ == State::cancelled; }

    void setOnStart(Callback callback);
    void addOnComplete(Callback callback);
    void complete();
    void cancel();

protected:
    void reportStart();
    /// Lets go of whatever the job holds. It may be called from inside one of the job's own callbacks.
    virtual void release() {}

private:
    enum class State { active, completed, cancelled };

    std::vector<Callback> end(State state);

    State state_ = State::active;
    Callback onStart_;
    std::vector<Callback> onComplete_;
};

/// Refers to a job without owning it: dropping the handle cancels nothing. In a `Task` it can be awaited; the
/// task goes on when the job completes, and never if it is cancelled.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<Job> job) : job_(std::move(job)) {}

    bool isActive() const { return job_ && job_->isActive(); }
    /// The job keeps what it has done so far and never completes. Harmless on an empty or finished handle.
    void cancel() const;
    /// Completes the job now; see `Scope::pending`.
    void complete() const;

    /// Runs when the job completes.
    Handle then(Callback callback) const;
    /// Runs when a tween's delay is over, before its starting values are read.
    Handle onStart(Callback callback) const;

    const std::shared_ptr<Job>& job() const { return job_; }

private:
    std::shared_ptr<Job> job_;
};

}  // namespace slots::stage
