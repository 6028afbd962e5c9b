#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace slots {

using Callback = std::function<void()>;

/// How every answer of a device service reaches the game: the service posts it here, and the stage runs it
/// at the start of a later frame. Not thread-safe, as the game has one thread.
class CallQueue {
public:
    void post(Callback call) { calls_.push_back(std::move(call)); }

    /// Everything posted so far, oldest first.
    std::vector<Callback> take() { return std::exchange(calls_, {}); }

private:
    std::vector<Callback> calls_;
};

}  // namespace slots
