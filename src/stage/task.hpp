#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "stage/job.hpp"

namespace slots::stage {

class TaskJob;

/// A timeline that reads top to bottom. It awaits handles and other tasks, starts when it is given to
/// `Scope::run` or awaited, and simply stops where it stands when its scope ends.
///
/// A task takes its parameters by value and is not a lambda with captures, since both would dangle. g++ 12
/// destroys some temporaries of a `co_await` expression twice (lambdas with captures, braced aggregates that
/// own memory): give those a name first.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct JobAwaiter {
        std::shared_ptr<Job> job;

        explicit JobAwaiter(std::shared_ptr<Job> awaited) : job(std::move(awaited)) {}
        bool await_ready() const { return !job || (!job->isActive() && !job->wasCancelled()); }
        void await_suspend(Coroutine waiting) const;
        void await_resume() const {}
    };

    struct TaskAwaiter {
        Coroutine inner;

        bool await_ready() const { return false; }
        Coroutine await_suspend(Coroutine waiting) const;
        void await_resume() const;
    };

    struct FinalAwaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine done) const noexcept;
    };

    struct promise_type {
        TaskJob* root = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
        JobAwaiter await_transform(const Handle& handle) const { return JobAwaiter(handle.job()); }
        TaskAwaiter await_transform(const Task& task) const { return {task.coroutine_}; }
    };

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Task() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend class TaskJob;

    explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

}  // namespace slots::stage
