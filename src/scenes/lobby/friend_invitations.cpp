/*
 * Turns friend invitations and friend installs into credits. An invitation goes through an agenda
 * if the player is not connected, then through the social network's request dialog, whose response
 * is parsed for recipient ids; the growth of the invited list decides the payment. Installs come
 * from the reward service, either at once or through its listener after a query, and are paid when
 * the player collects. Both ways end in the same payment step, which also updates the balance in
 * the top bar. Callbacks handed to the services are guarded by the object's own scope.
 */
#include "scenes/lobby/friend_invitations.hpp"

#include <fmt/ranges.h>

#include "content/application_data.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"
#include "scenes/routes/friends.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/shared_state.hpp"
#include "services/social/facebook_friends_reward_service.hpp"
#include "services/social/facebook_friends_service.hpp"
#include "services/social/facebook_service.hpp"
#include "stage/scene_manager.hpp"

namespace slots::lobby {

namespace {

// Collects the values of the parameters whose names begin with the mark.
// "ok&Recipient0=12&Recipient1=34" gives 12 and 34: each value runs from its equals sign to the
// next mark, the last one to the end of the string. Values that are empty or hold anything but
// digits are dropped, and duplicates are kept.
std::vector<std::string> recipientsOf(const std::string& response) {
    constexpr auto MARK = "&Recipient";
    std::vector<std::string> uids;
    for (std::size_t at = response.find(MARK); at != std::string::npos;) {
        const std::size_t equals = response.find('=', at);
        at = response.find(MARK, at + 1);
        // Covers a mark without an equals sign of its own: the one found belongs to a later mark,
        // or there is none and both positions may be npos.
        if (equals >= at) continue;
        std::string uid = response.substr(equals + 1, at - equals - 1);
        if (!uid.empty() && uid.find_first_not_of("0123456789") == std::string::npos)
            uids.push_back(std::move(uid));
    }
    return uids;
}

}  // namespace

void FriendInvitations::lookForInstalls() {
    App& app = screen_.app;
    FacebookFriendsRewardService& rewards = *app.facebookFriendsRewardService;
    // Set before the checks below, since the query started at the end answers through this
    // listener, and so that it is in place even if the player is not connected yet.
    rewards.setListener(scope_.guard([this] { newFriendInstallsListener(); }));
    if (!app.facebookService->isConnected()) return;
    if (rewards.newFriendInstallsExist())
        newFriendInstallsListener();
    else if (app.facebookFriendsService->areThereAnyFriendsThatMightGiveInstallReward())
        rewards.runFacebookQueryToSeeNewFriendInstalls();
}

void FriendInvitations::invite() {
    if (screen_.app.facebookService->isConnected()) return runFacebookInviteFriendsDialog();
    screen_.step("showInviteFriendsAgenda");
    const auto connect = [this] {
        screen_.step("showInviteFriendsAgenda_onConnectFunction");
        screen_.logEvent("Lobby_Friends_Agenda_Connect_Btn");
        screen_.app.scenes.hideOverlay({stage::Effect::fade, 400ms});
        runFacebookInviteFriendsDialog();
    };
    const auto cancel = [this] {
        screen_.step("showInviteFriendsAgenda_onCloseFunction");
        screen_.logEvent("Lobby_Friends_Agenda_Cancel");
        pane_.onOverlayClose();
    };
    pane_.openOverlay(INVITE_FRIENDS_AGENDA, {connect, cancel}, {.opener = "showInviteFriendsAgenda"});
}

void FriendInvitations::runFacebookInviteFriendsDialog() {
    using Type = platform::SocialEvent::Type;
    screen_.step("runFacebookInviteFriendsDialog");
    // A connected player comes here straight from invite, with no overlay opened before, so the
    // pane may still have to be brought up.
    if (!pane_.isVisible()) pane_.fadeIn("runFacebookInviteFriendsDialog");
    const auto request = [this] {
        screen_.step("runFacebookInviteFriendsDialog_request");
        screen_.logEvent("Lobby_FB_Invite_Dialog_Show");
        const std::string& name = screen_.app.platform.device.appName;
        screen_.app.platform.socialNetwork.showDialog(
            "requests",
            Json().set("message", "Play " + (name.empty() ? "Tarvik Slots" : name) + " with me for free!"));
    };
    const auto onEvent = [this](const platform::SocialEvent& event) {
        screen_.step("runFacebookInviteFriendsDialog_callback");
        // A login or a request event is just a stage on the way, and the pane stays up for the
        // dialog's result. An error ends the wait whatever its type.
        if (!event.isError && (event.isLogin() || event.type == Type::request)) return;
        pane_.onOverlayClose();
        if (event.isError)
            screen_.print("FACEBOOK: Error: {}", event.response);
        else if (event.type == Type::dialog)
            rewardInvitations(event.response);
    };
    screen_.app.facebookService->makeRequest(scope_.guard(request), scope_.guard(onEvent));
}

// The handler covers the whole body, so a runtime error while the response is handled is logged
// instead of reaching the social network's callback. Credits are added last, after the invited
// list has been updated.
void FriendInvitations::rewardInvitations(const std::string& response) try {
    FacebookFriendsService& friends = *screen_.app.facebookFriendsService;
    const auto uids = recipientsOf(response);
    screen_.print("LOBBY: User invited following friends: {}", uids);
    // Must be read before the ids are handed over, because that call can lengthen the list. The
    // signed size lets the difference below be negative without wrapping round.
    const auto before = std::ssize(friends.getInvitedFriends());
    friends.handleSelectedInvitedFriendsUids(uids);
    const auto after = std::ssize(friends.getInvitedFriends());
    screen_.print("LOBBY: New invited friends size = {}", after);
    screen_.logEvent("Lobby_FB_Invite_Dialog_Ended",
                     {{"newUniqueInvites", after - before}, {"totalFriendInvites", after}});
    if (after <= before) return;
    // Pays for the growth of the list, not for the ids in the response: with 10 friends before and
    // 13 after, the reward is three bonuses even if five ids came back.
    const Credits reward = screen_.app.shared.appData.bonusForFriendInvite * (after - before);
    screen_.print("LOBBY: Rewarding user for friend invites with bonus = {}", reward.value());
    pay(reward);
} catch (const std::runtime_error& error) {
    screen_.logEvent("Lobby_FB_Invite_Dialog_Error", {{"errorMessage", error.what()}});
    screen_.print("FACEBOOK: Catched error: {}", error.what());
}

void FriendInvitations::newFriendInstallsListener() {
    screen_.step("newFriendInstallsListener");
    const auto [count, reward] = screen_.app.facebookFriendsRewardService->getBonusForNewFriendInstalls();
    const auto onCollect = [this](Credits amount) {
        screen_.step("onCollect");
        screen_.logEvent("Lobby_FB_Collect_Dialog_Collect_Btn");
        pane_.onOverlayClose();
        pay(amount);
        // The bonus is marked as received after it has been paid, and not when the dialog opens,
        // so one that was shown but not collected remains due.
        screen_.app.facebookFriendsRewardService->setAlreadyReceivedBonusForNewInstall();
    };
    screen_.step("showFriendInstallsRewardDialog");
    // A tap beside the dialog does not close it, which leaves collecting as the way out that this
    // code provides.
    pane_.openOverlay(FRIEND_INSTALLS_REWARD_DIALOG, {count, reward, onCollect},
                      {.opener = "showFriendInstallsRewardDialog", .tapCloses = false});
}

void FriendInvitations::pay(Credits reward) {
    screen_.app.userFacadeService->addCredits(reward);
    topBar_.countBalance();
}

}  // namespace slots::lobby
