/*
 * Sets the countdowns for the bonus, the prize week and the special offer from a single answer of
 * the time server. An answer goes from requestTime to onGetTime, which restarts all three when it
 * holds a time. Without a time the bonus and prize countdowns go blank, and a timer repeats the
 * request until one succeeds.
 */
#include "services/time/server_time_sync.hpp"

#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/store/special_offer_service.hpp"
#include "services/store/special_offer_timer_service.hpp"
#include "services/time/bonus_timer_service.hpp"
#include "services/time/notification_service.hpp"
#include "services/time/real_prizes_timer_service.hpp"

namespace slots {
namespace {

constexpr Millis RETRY_PERIOD = 5s;

}  // namespace

ServerTimeSync::ServerTimeSync(App& app) : app_(app), scope_(app.stage) {}

void ServerTimeSync::requestTime() {
    app_.getTimeService->getCurrentTime(scope_.guard([this](ServerTime time) { onGetTime(time); }));
}

void ServerTimeSync::restartBonusInterval() {
    countToBonus(app_.bonusTimerService->BONUS_INTERVAL_SECONDS);
}

void ServerTimeSync::onGetTime(ServerTime time) {
    app_.loggingService->logAppFlowStep("STARTUP_SCREEN_onGetTime");
    app_.loggingService->print("STARTUP_SCREEN: onGetTime, time = {}", time ? std::to_string(*time) : "none");
    if (!time) {
        goOffline();
        return;
    }
    retryTimer_.cancel();
    // The answer is in milliseconds. The bonus and the prize week count in whole seconds, while
    // the offer below takes the answer unconverted.
    const std::int64_t now = *time / 1000;
    syncBonus(now);
    app_.realPrizesTimerService->startCounting(secondsToWeeklyBoundary(now));
    // The listener is set before the counting, so that it is in place for the first report. It
    // holds a reference to the offer service, which must live as long as the listener can be
    // called.
    app_.specialOfferTimerService->setServiceUpdateListener(
        [&offer = *app_.specialOfferService](std::int64_t secondsLeft) { offer.updateOffer(secondsLeft); });
    app_.specialOfferTimerService->setCounting(app_.specialOfferService->getOfferTiming(*time));
}

void ServerTimeSync::goOffline() {
    app_.bonusTimerService->setSecondsLeft(std::nullopt);
    app_.realPrizesTimerService->setSecondsLeft(std::nullopt);
    // Each failed retry comes back here. The running timer already repeats, so starting another
    // would only push the next attempt back.
    if (retryTimer_.isActive()) return;
    retryTimer_ = scope_.every(RETRY_PERIOD, [this] {
        app_.loggingService->logAppFlowStep("STARTUP_SCREEN_onGetTime_timer1");
        app_.loggingService->print("GET_TIME_RETRY_TIMER: Attempting to get actual time again!");
        requestTime();
    });
}

// The wait is the interval less the time since the last bonus: 100 seconds after a bonus, the
// interval less 100. A player with no recorded bonus has this moment stored as one and waits a
// whole interval.
void ServerTimeSync::syncBonus(std::int64_t now) {
    const std::optional<std::int64_t> lastBonusTime = app_.userFacadeService->refresh().lastBonusTime;
    if (!lastBonusTime) {
        app_.userFacadeService->update([now](UserRecord& user) { user.lastBonusTime = now; });
        restartBonusInterval();
        return;
    }
    const std::int64_t left = app_.bonusTimerService->BONUS_INTERVAL_SECONDS - (now - *lastBonusTime);
    // With a second or less to go, the bonus counts as due now, and no notification is scheduled
    // for it.
    if (left > 1) {
        countToBonus(left);
    } else {
        app_.bonusTimerService->setSecondsLeft(0);
    }
}

void ServerTimeSync::countToBonus(std::int64_t seconds) {
    app_.bonusTimerService->startCounting(seconds);
    app_.notificationService->scheduleHourlyBonusNotification(seconds);
}

}  // namespace slots
