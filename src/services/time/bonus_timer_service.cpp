/*
 * Runs the countdown without a value to wrap to, so it stops at 0.
 */
#include "services/time/bonus_timer_service.hpp"

#include "services/analytics/logging_service.hpp"

namespace slots {

BonusTimerService::BonusTimerService(stage::Stage& stage, LoggingService& log, std::int64_t intervalSeconds)
    : Countdown(stage), BONUS_INTERVAL_SECONDS(intervalSeconds), log_(log) {}

void BonusTimerService::startCounting(std::int64_t seconds) {
    log_.print("BONUS_TIMER_SERVICE: Start counting, seconds left = {}", seconds);
    // A start at 60 reports 59 at once; a start at 1 or less reports 0 and ends the count.
    countFrom(seconds - 1);
}

}  // namespace slots
