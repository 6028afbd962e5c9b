#pragma once

#include <optional>

#include "stage/task.hpp"

namespace slots::stage {

/// A running task with all the tasks that it awaits.
class TaskJob : public Job {
public:
    explicit TaskJob(Task task) : task_(std::move(task)) {}

    void start();
    /// Has `waiting` go on when `job` completes.
    void await(const std::shared_ptr<Job>& job, Task::Coroutine waiting);

private:
    void resume(Task::Coroutine coroutine);
    void release() override;

    std::optional<Task> task_;
    Handle awaited_;
    bool running_ = false;
};

}  // namespace slots::stage
