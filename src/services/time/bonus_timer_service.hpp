#pragma once

#include "services/time/countdown.hpp"

namespace slots {

class LoggingService;

/// Counts down to the next hourly bonus, which is ready at 0.
class BonusTimerService : public Countdown {
public:
    BonusTimerService(stage::Stage& stage, LoggingService& log, std::int64_t intervalSeconds);

    const std::int64_t BONUS_INTERVAL_SECONDS;

    /// Reports one second less at once.
    void startCounting(std::int64_t seconds);

private:
    LoggingService& log_;
};

}  // namespace slots
