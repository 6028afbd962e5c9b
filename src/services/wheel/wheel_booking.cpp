/*
 * Books what a wheel spin changes: the time of the free spin with the wait that follows it, and
 * the prize with the disc's resting angle. The first saves through the user service, while the
 * second only alters the record it is given.
 */
#include "services/wheel/wheel_booking.hpp"

#include "rules/wheel/wheel_service.hpp"
#include "services/app.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/time/bonus_timer_service.hpp"
#include "services/time/notification_service.hpp"

namespace slots {

void bookFreeWheelSpin(App& app, std::int64_t serverTimeMs) {
    app.userFacadeService->update([&](UserRecord& user) { user.lastBonusTime = serverTimeMs / 1000; });
    const std::int64_t interval = app.bonusTimerService->BONUS_INTERVAL_SECONDS;
    app.bonusTimerService->startCounting(interval);
    app.notificationService->scheduleHourlyBonusNotification(interval);
}

void bookWheelPrize(UserRecord& user, const WheelPrize& prize, double discRotation) {
    user.balance += prize.money;
    user.innerWheelRotation = discRotation;
    if (!prize.item) return;
    if (const auto* boost = std::get_if<Boost>(&prize.item->type)) {
        user.boosts[*boost] += prize.item->quantity;
    } else {
        // An item that is no boost must be a charm, since std::get throws for any other
        // alternative.
        user.charms[std::get<Charm>(prize.item->type)] += prize.item->quantity;
    }
}

}  // namespace slots
