#pragma once

#include <cstdint>

namespace slots {

namespace platform {
class Notifications;
}
class I18nService;

/// Schedules the one local notification, which says that the hourly bonus is ready.
class NotificationService {
public:
    NotificationService(platform::Notifications& notifications, const I18nService& texts)
        : notifications_(notifications), texts_(texts) {}

    /// Replaces the pending one. Does nothing while notifications are off, as they are at first.
    void scheduleHourlyBonusNotification(std::int64_t seconds);
    void setNotificationsEnabled(bool enabled);

private:
    platform::Notifications& notifications_;
    const I18nService& texts_;
    bool enabled_ = false;
};

}  // namespace slots
