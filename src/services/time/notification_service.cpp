/*
 * Keeps one bonus reminder pending at a time, and takes back both reminder and badge when
 * notifications are switched off.
 */
#include "services/time/notification_service.hpp"

#include "content/i18n_service.hpp"
#include "platform/notifications.hpp"

namespace slots {

void NotificationService::scheduleHourlyBonusNotification(std::int64_t seconds) {
    if (!enabled_) return;
    notifications_.registerApp();
    notifications_.setBadge(0);
    // Has to come before `schedule`, or it would remove the new notification as well.
    notifications_.cancelAll();
    notifications_.schedule({.delay = std::chrono::seconds(seconds),
                             .alert = texts_.getText("pushNotificationGetBonus"),
                             .sound = "audio/nonexistent.wav",  // keeps it silent
                             .badge = 1});
}

void NotificationService::setNotificationsEnabled(bool enabled) {
    enabled_ = enabled;
    // Switching on schedules nothing by itself; the next call of `scheduleHourlyBonusNotification`
    // does.
    if (enabled) return;
    notifications_.cancelAll();
    notifications_.setBadge(0);
}

}  // namespace slots
