#pragma once

#include "services/time/countdown.hpp"

namespace slots {

class LoggingService;

/// Counts down the present phase of the special offer, for the screen and for the offer's cycle.
class SpecialOfferTimerService : private Countdown {
public:
    using ServiceUpdateListener = std::function<void(std::int64_t secondsLeft)>;

    SpecialOfferTimerService(stage::Stage& stage, LoggingService& log) : Countdown(stage), log_(log) {}

    using Countdown::getSecondsLeft;
    using Countdown::setListener;

    /// Hears every value of a count, after the display's listener.
    void setServiceUpdateListener(ServiceUpdateListener listener) {
        serviceUpdateListener_ = std::move(listener);
    }

    /// Replaces the running count. The first value is reported at once, and 0 is the last.
    void setCounting(SecondsLeft seconds);
    /// Stops the count at this value, which only the display hears.
    void setSecondsLeft(SecondsLeft seconds);

private:
    void report(SecondsLeft seconds) override;

    LoggingService& log_;
    ServiceUpdateListener serviceUpdateListener_;
    bool counting_ = false;
};

}  // namespace slots
