/*
 * Adds a second listener to the countdown, which hears values only while a real count runs, so
 * that a stopped display cannot advance the offer's cycle.
 */
#include "services/store/special_offer_timer_service.hpp"

#include "services/analytics/logging_service.hpp"

namespace slots {

void SpecialOfferTimerService::setCounting(SecondsLeft seconds) {
    log_.print("SPECIAL_OFFER_TIMER_SERVICE: Start counting, seconds left = {}",
               seconds ? std::to_string(*seconds) : "none");
    if (!seconds) return setSecondsLeft(std::nullopt);
    // Must precede countFrom, which reports its first value at once.
    counting_ = true;
    countFrom(*seconds);
}

void SpecialOfferTimerService::setSecondsLeft(SecondsLeft seconds) {
    // Cleared first, so the report of the fixed value skips the service's listener.
    counting_ = false;
    Countdown::setSecondsLeft(seconds);
}

void SpecialOfferTimerService::report(SecondsLeft seconds) {
    Countdown::report(seconds);
    // While counting_ is set, there is a value to dereference.
    if (const auto listener = serviceUpdateListener_; listener && counting_) listener(*seconds);
}

}  // namespace slots
