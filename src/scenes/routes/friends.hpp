/*
 * Ties two friend popups to the data they are entered with: each route's template argument fixes
 * the parameter type, so a host cannot pass one popup's parameters to the other.
 */
#pragma once

#include <functional>

#include "base/call_queue.hpp"
#include "base/credits.hpp"
#include "stage/route.hpp"

namespace slots {

struct InviteFriendsAgendaParams {
    Callback onConnectFunction{};
    Callback onCloseFunction{};
};

struct FriendInstallsRewardParams {
    int newFriendInstalls = 0;
    Credits totalReward{};
    std::function<void(Credits)> onCollectBtn{};
};

inline constexpr stage::Route<InviteFriendsAgendaParams> INVITE_FRIENDS_AGENDA{
    "scenes.popups.inviteFriendsAgenda"};
inline constexpr stage::Route<FriendInstallsRewardParams> FRIEND_INSTALLS_REWARD_DIALOG{
    "scenes.popups.friendInstallsRewardDialog"};

}  // namespace slots
