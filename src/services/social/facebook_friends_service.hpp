#pragma once

#include <string>
#include <vector>

namespace slots {

struct App;

struct InvitedFriend {
    std::string uid;
    bool alreadyReceivedBonusForInstall = false;
};

/// The invited friends: a scrambled file and its digest, mirrored in the keychain.
class FacebookFriendsService {
public:
    explicit FacebookFriendsService(App& app) : app_(app) {}

    /// A store that fails its check is cleared.
    std::vector<InvitedFriend> getInvitedFriends();
    void saveInvitedFriends(const std::vector<InvitedFriend>& friends);
    void handleSelectedInvitedFriendsUids(const std::vector<std::string>& uids);
    bool areThereAnyFriendsThatMightGiveInstallReward();
    int getTotalFriendInstalls();
    void removeAllInvitedFriends();

private:
    std::string digestOf(const std::string& scrambled) const;

    App& app_;
};

}  // namespace slots
