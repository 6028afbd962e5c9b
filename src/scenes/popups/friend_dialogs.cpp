/*
 * Shows two dialogs about inviting friends: one asks whether to connect or cancel, the other
 * presents the reward for friends who installed the game. Both draw a background with buttons over
 * it, and a press turns off user action, logs an event and hands over to a callback from the
 * parameters. Neither dialog hides itself or changes the balance; that is up to the callbacks.
 */
#include "scenes/popups/friend_dialogs.hpp"

#include "scenes/game_scene.hpp"
#include "scenes/routes/friends.hpp"
#include "services/social/facebook_friends_service.hpp"
#include "stage/scene_manager.hpp"

namespace slots {

namespace {

class InviteFriendsAgenda : public GameOverlay<InviteFriendsAgendaParams> {
public:
    explicit InviteFriendsAgenda(App& theApp) : GameOverlay(theApp, "FIADIALOG") {}

private:
    void createScene(const InviteFriendsAgendaParams& given) override {
        const stage::ImageSheet sheet = getImageSheet("universal", "friend_invite_agenda");
        swallowTouches(*view->addImage(sheet.frame("back"), onScreen(0.5, 0.5)));
        // Builds the handler of a button. The event name and the listener are moved into the
        // returned lambda, so they live on after `createScene()` has ended.
        const auto answer = [this](std::string event, Callback listener) {
            return [this, event = std::move(event), listener = std::move(listener)] {
                // Cleared before the listener runs, and nothing in this class sets it again, so
                // the dialog is meant to take a single answer.
                userActionEnabled = false;
                logEvent(event);
                listener();
            };
        };
        addButton(*view, sheet, {.name = "cancelBtn", .frame = "btn_cancel", .at = {170, 226}},
                  answer("InviteFriendsAgenda_Dialog_Cancel_Btn", given.onCloseFunction));
        addButton(*view, sheet, {.name = "connectBtn", .frame = "btn_connect", .at = {310, 226}},
                  answer("InviteFriendsAgenda_Dialog_Connect_Btn", given.onConnectFunction));
    }

    void enterScene(const InviteFriendsAgendaParams& /*given*/) override {
        logEvent("InviteFriendsAgenda_Enter");
    }
};

// The amounts come ready from the parameters; nothing is worked out here.
class FriendInstallsRewardDialog : public GameOverlay<FriendInstallsRewardParams> {
public:
    explicit FriendInstallsRewardDialog(App& theApp) : GameOverlay(theApp, "FIRDIALOG") {}

private:
    void createScene(const FriendInstallsRewardParams& given) override {
        const stage::ImageSheet sheet = getImageSheet("universal", "friend_invite_bonus");
        const stage::ImageSheet font = bitmapFont("iz_gold_30_60");
        swallowTouches(*view->addImage(sheet.frame("back"), onScreen(0.5, 0.5)));
        // Anchored at its left middle, so that a longer number grows to the right.
        addCounter(*view, {.font = font, .at = {346, 122}, .refPoint = LEFT_MIDDLE, .scaleChars = 1.3})
            ->drawValue(given.newFriendInstalls);
        // The total can have many digits, hence the limit on its width.
        addCounter(*view, {.font = font, .at = {288, 170}, .maxWidth = 140, .scaleChars = 1.6})
            ->drawValue(given.totalReward);
        // `given` is captured by value, so the reward handed over on the press is the same one
        // that was drawn.
        addButton(
            *view, sheet, {.name = "collectBtn", .frame = "btn_collect", .at = {240, 226}}, [this, given] {
                userActionEnabled = false;
                // The new installs come from the parameters, but the total is asked from the
                // service at the moment of the press.
                logEvent("FriendInstallsReward_Dialog_Collect_Btn",
                         {{"newFriendInstalls", given.newFriendInstalls},
                          {"totalFriendInstalls", app.facebookFriendsService->getTotalFriendInstalls()}});
                given.onCollectBtn(given.totalReward);
            });
    }

    void enterScene(const FriendInstallsRewardParams& /*given*/) override {
        logEvent("FriendInstallsRewardDialog_Enter");
    }
};

}  // namespace

void registerFriendDialogs(App& app) {
    app.scenes.add<InviteFriendsAgenda>(INVITE_FRIENDS_AGENDA, app);
    app.scenes.add<FriendInstallsRewardDialog>(FRIEND_INSTALLS_REWARD_DIALOG, app);
}

}  // namespace slots
