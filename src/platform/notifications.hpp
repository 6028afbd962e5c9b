#pragma once

#include <chrono>
#include <string>

namespace slots::platform {

struct Notification {
    std::chrono::seconds delay{0};
    std::string alert;
    std::string sound;
    int badge = 0;

    friend bool operator==(const Notification&, const Notification&) = default;
};

/// Local notifications.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Asks for leave to show badges and alerts and to play sounds.
    virtual void registerApp() = 0;
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadge(int number) = 0;
};

}  // namespace slots::platform
