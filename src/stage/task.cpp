/*
 * Drives nested coroutines from job completions. Awaiting a task jumps straight into its frame,
 * and its end jumps back into the caller's; awaiting a handle suspends the whole chain until that
 * job completes and `TaskJob::resume` enters the waiting frame again. A nested frame takes its
 * root job from its caller, so any depth can register its wait there.
 */
#include "stage/task_job.hpp"

namespace slots::stage {

void Task::JobAwaiter::await_suspend(Coroutine waiting) const {
    waiting.promise().root->await(job, waiting);
}

Task::Coroutine Task::TaskAwaiter::await_suspend(Coroutine waiting) const {
    inner.promise().root = waiting.promise().root;
    inner.promise().caller = waiting;
    return inner;
}

void Task::TaskAwaiter::await_resume() const {
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Coroutine done) const noexcept {
    return done.promise().caller;
}

void TaskJob::start() {
    task_->coroutine_.promise().root = this;
    resume(task_->coroutine_);
}

void TaskJob::await(const std::shared_ptr<Job>& job, Task::Coroutine waiting) {
    awaited_ = Handle(job);
    // The listener holds the task weakly, so a completion that comes after the task has gone
    // resumes nothing.
    job->addOnComplete([weak = weak_from_this(), waiting] {
        if (const auto self = weak.lock()) static_cast<TaskJob&>(*self).resume(waiting);
    });
}

void TaskJob::resume(Task::Coroutine coroutine) {
    if (!isActive()) return;
    const auto keepAlive = shared_from_this();
    running_ = true;
    coroutine.resume();
    running_ = false;

    const Task::Coroutine outermost = task_->coroutine_;
    const std::exception_ptr error = outermost.promise().error;
    if (!isActive()) {
        release();  // cancelled from inside, when the frame could not be destroyed yet
    } else if (error) {
        cancel();
    } else if (outermost.done()) {
        complete();
    }
    if (error) std::rethrow_exception(error);
}

void TaskJob::release() {
    // A running frame must not be destroyed; `resume` releases it once control is back.
    if (running_) return;
    std::exchange(awaited_, {}).cancel();
    task_.reset();
}

}  // namespace slots::stage
