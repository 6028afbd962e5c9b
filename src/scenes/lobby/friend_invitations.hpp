#pragma once

#include "scenes/lobby/lobby_page.hpp"
#include "scenes/lobby/top_bar.hpp"

namespace slots::lobby {

/// Invites friends, and pays for the invitations and for the installs that follow.
class FriendInvitations {
public:
    FriendInvitations(LobbyPage& page, TopBar& topBar)
        : screen_(page.screen), pane_(page.glassPane), topBar_(topBar), scope_(screen_.childScope()) {}

    void lookForInstalls();
    void invite();

private:
    void runFacebookInviteFriendsDialog();
    void rewardInvitations(const std::string& response);
    void newFriendInstallsListener();
    void pay(Credits reward);

    Screen& screen_;
    GlassPane& pane_;
    TopBar& topBar_;
    stage::Scope scope_;
};

}  // namespace slots::lobby
