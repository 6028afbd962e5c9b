#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "stage/scope.hpp"

namespace slots {

/// Whole seconds, or nothing while no server time is available.
using SecondsLeft = std::optional<std::int64_t>;

/// A count of seconds with one listener. It runs on across scenes.
class Countdown {
public:
    using Listener = std::function<void(SecondsLeft)>;

    explicit Countdown(stage::Stage& stage) : timer_(stage) {}
    virtual ~Countdown() = default;

    /// Hears every change. A scene wraps it in its scope's `guard`, or removes it when it leaves.
    void setListener(Listener listener) { listener_ = std::move(listener); }
    void removeListener() { listener_ = nullptr; }

    /// Stops the count at this value.
    void setSecondsLeft(SecondsLeft seconds);
    SecondsLeft getSecondsLeft() const { return secondsLeft_; }

protected:
    /// Reports `first` at once and one less every second, down to 0 or, given `wrapTo`, from 1 on to that.
    void countFrom(std::int64_t first, SecondsLeft wrapTo = std::nullopt);
    virtual void report(SecondsLeft seconds);

private:
    stage::Scope timer_;
    SecondsLeft secondsLeft_;
    Listener listener_;
};

}  // namespace slots
