#pragma once

#include <set>
#include <string>

#include "base/call_queue.hpp"
#include "base/credits.hpp"

namespace slots {

struct App;

struct InstallBonus {
    int newFriendInstalls = 0;
    Credits totalReward;
};

/// Finds the invited friends who have installed the app since, and prices their installs.
class FacebookFriendsRewardService {
public:
    explicit FacebookFriendsRewardService(App& app) : app_(app) {}

    /// Hears of a query that found installs. A scene wraps it in its scope's `guard`.
    void setListener(Callback listener) { listener_ = std::move(listener); }
    void runFacebookQueryToSeeNewFriendInstalls();
    bool newFriendInstallsExist() const { return !pending_.empty(); }
    InstallBonus getBonusForNewFriendInstalls();
    void setAlreadyReceivedBonusForNewInstall();

private:
    void findInstalls(const std::string& response);

    App& app_;
    Callback listener_;
    std::set<std::string> pending_;
};

}  // namespace slots
