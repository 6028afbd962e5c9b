#pragma once

#include "services/time/get_time_service.hpp"

namespace slots {

/// Keeps the app's countdowns on the server's clock.
class ServerTimeSync {
public:
    explicit ServerTimeSync(App& app);

    /// Restarts the countdowns from the answer. Without one they show no time, and the request is repeated.
    void requestTime();
    /// Starts a whole interval to the next hourly bonus, with its notification.
    void restartBonusInterval();

private:
    void onGetTime(ServerTime time);
    void goOffline();
    void syncBonus(std::int64_t now);
    void countToBonus(std::int64_t seconds);

    App& app_;
    stage::Scope scope_;
    stage::Handle retryTimer_;
};

}  // namespace slots
