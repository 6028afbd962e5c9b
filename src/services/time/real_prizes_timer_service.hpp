#pragma once

#include "services/time/countdown.hpp"

namespace slots {

class LoggingService;

/// From 0, on a boundary between two prize weeks, to one week less one second.
std::int64_t secondsToWeeklyBoundary(std::int64_t epochSeconds);

/// Counts down to the end of the prize week, and from 1 goes on with the next week.
class RealPrizesTimerService : public Countdown {
public:
    RealPrizesTimerService(stage::Stage& stage, LoggingService& log) : Countdown(stage), log_(log) {}

    /// Reports one second less at once.
    void startCounting(std::int64_t seconds);

private:
    LoggingService& log_;
};

}  // namespace slots
