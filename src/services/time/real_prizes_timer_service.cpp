/*
 * Computes the time to the next weekly boundary and runs a countdown that begins a new week
 * instead of stopping.
 */
#include "services/time/real_prizes_timer_service.hpp"

#include "content/build_constants.hpp"
#include "services/analytics/logging_service.hpp"

namespace slots {

std::int64_t secondsToWeeklyBoundary(std::int64_t epochSeconds) {
    // `%` keeps the sign of the dividend, so the rest is negative after the reference date: 10
    // seconds past a boundary gives -10, and then a week less 10 seconds. On a boundary it is 0.
    const std::int64_t rest =
        (DATE_09_06_2014_00_00_00_MOSCOW_TIME_IN_SECONDS - epochSeconds) % SECONDS_IN_ONE_WEEK;
    return rest < 0 ? rest + SECONDS_IN_ONE_WEEK : rest;
}

void RealPrizesTimerService::startCounting(std::int64_t seconds) {
    log_.print("REAL_PRIZES_TIMER_SERVICE: Start counting, seconds left = {}", seconds);
    // After 1 the count goes on with a week less one second, which stands in the place of 0.
    countFrom(seconds - 1, SECONDS_IN_ONE_WEEK - 1);
}

}  // namespace slots
