/*
 * Ends a job at most once and hands out its callbacks. Completing and cancelling both pass through
 * `end`, which changes the state first, so a callback that calls back into the job finds it
 * finished; only `complete` runs the returned callbacks.
 */
#include "stage/job.hpp"

#include <utility>

namespace slots::stage {

void Job::setOnStart(Callback callback) {
    if (isActive()) onStart_ = std::move(callback);
}

void Job::addOnComplete(Callback callback) {
    // A callback added after the end is dropped, not run.
    if (isActive() && callback) onComplete_.push_back(std::move(callback));
}

void Job::complete() {
    if (!isActive()) return;
    for (const Callback& callback : end(State::completed)) callback();
}

void Job::cancel() {
    if (isActive()) end(State::cancelled);
}

void Job::reportStart() {
    if (const Callback callback = std::exchange(onStart_, nullptr)) callback();
}

std::vector<Callback> Job::end(State state) {
    // `release` may drop the last other reference, and members are still used after it.
    const auto keepAlive = shared_from_this();
    state_ = state;
    onStart_ = nullptr;
    release();
    return std::exchange(onComplete_, {});
}

void Handle::cancel() const {
    if (job_) job_->cancel();
}

void Handle::complete() const {
    if (job_) job_->complete();
}

Handle Handle::then(Callback callback) const {
    if (job_) job_->addOnComplete(std::move(callback));
    return *this;
}

Handle Handle::onStart(Callback callback) const {
    if (job_) job_->setOnStart(std::move(callback));
    return *this;
}

}  // namespace slots::stage
