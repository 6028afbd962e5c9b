#pragma once

#include "scenes/lobby/friend_invitations.hpp"
#include "scenes/lobby/lobby_page.hpp"
#include "scenes/lobby/top_bar.hpp"

namespace slots::lobby {

/// The buttons of the bottom panel that lead to other players: leaderboards, invitations and the game's page
/// on VK.
class SocialButtons {
public:
    SocialButtons(LobbyPage& page, TopBar& topBar);

    void enter();

private:
    void addInviteButton();
    void addVkButton();
    void startInviteLabelAnimation();
    void startVkLabelAnimation();

    void onLeaderboardBtn();
    void onInviteFriendsBtn();
    void onVkButton();

    LobbyPage& page_;
    Screen& screen_;
    TopBar& topBar_;
    stage::Scope scope_;
    FriendInvitations invitations_{page_, topBar_};
    stage::SpritePtr inviteFriendsLabelSprite_;
    stage::ImagePtr vkLabelImage_;
    stage::ImagePtr vkGet1000Image_;
};

}  // namespace slots::lobby
