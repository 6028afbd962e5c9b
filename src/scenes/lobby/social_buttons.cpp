/*
 * Puts the leaderboard, invitation and VK buttons on the layer that stays still, and answers their
 * taps. The constructor creates the nodes; enter() then submits scores, looks for rewards and
 * starts the two label animations, which need those nodes. Where a reward changes the balance, the
 * user's record is updated first and the top bar then counts up to it.
 */
#include "scenes/lobby/social_buttons.hpp"

#include "content/build_constants.hpp"
#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/game_network.hpp"
#include "platform/pages.hpp"
#include "platform/platform.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/shared_state.hpp"
#include "services/social/game_center_service.hpp"
#include "services/social/promotions.hpp"
#include "widgets/label_swap.hpp"

namespace slots::lobby {
namespace {

constexpr Credits VK_BONUS = 1000;

/// The later pages of some editions bring a VK button of their own.
bool hasOwnVkButton(const std::string& edition, int page) {
    if (edition == "tarvik" || edition == "zerevorare") return page >= 13;
    return page >= 11 &&
           (edition == "ombrel" || edition == "dezuvivire" || edition == "fendrik" || edition == "dusmane");
}

}  // namespace

// The invitations_ member is built from page_ and topBar_ by its default initialiser, so those two
// must stay declared above it.
SocialButtons::SocialButtons(LobbyPage& page, TopBar& topBar)
    : page_(page), screen_(page.screen), topBar_(topBar), scope_(screen_.childScope()) {
    addInviteButton();
    screen_.addButton(
        *page_.backNotMoving, page_.screenSheet,
        {.name = "leaderboardBtn", .frame = "btn_leaderboard", .at = page_.layout.leaderboardBtn},
        [this] { onLeaderboardBtn(); });
    addVkButton();
}

void SocialButtons::enter() {
    screen_.app.gameCenterService->submitScores();
    // The balance is recounted in the callback, not right after the call, so that the bar reads it
    // once the promotion code reports back.
    showPromotionReward(screen_.app, scope_.guard([this] { topBar_.countBalance(); }));
    invitations_.lookForInstalls();
    startInviteLabelAnimation();
    startVkLabelAnimation();
}

void SocialButtons::addInviteButton() {
    stage::Group& layer = *page_.backNotMoving;
    screen_.addButton(
        layer, page_.screenSheet,
        {.name = "inviteFriendsBtn", .frame = "btn_invite_friends", .at = page_.layout.inviteFriendsBtn},
        [this] {
            // Taps are ignored while the glass pane is up, so an invitation cannot start beneath
            // an overlay.
            if (!page_.glassPane.isVisible()) onInviteFriendsBtn();
        });
    // Loads two frames, ending in 1 and 2, which the label animation alternates.
    inviteFriendsLabelSprite_ = addStills(layer, page_.screenSheet.frames("invite_friends_label{}", 1, 2),
                                          page_.layout.inviteFriendsLabelSprite);
}

void SocialButtons::addVkButton() {
    stage::Group& layer = *page_.backNotMoving;
    const Point at = page_.layout.realPrizesBtn;
    // Decides both the sheet and the frame, which have to match: the page's own sheet holds
    // "btn_vk", while the shared one holds numbered styles, so style 2 means "btn_style2".
    const bool own = hasOwnVkButton(screen_.app.constants.ACTIVE_PROJECT, page_.config.lobbyNumber);
    screen_.addButton(layer, own ? page_.screenSheet : screen_.getImageSheet("universal", "real_prizes"),
                      {.name = "vkButton",
                       .frame = own ? "btn_vk" : fmt::format("btn_style{}", page_.config.vkButtonStyle),
                       .at = at},
                      [this] {
                          if (!page_.glassPane.isVisible()) onVkButton();
                      });
    // Both labels lie at the same point, and the second starts transparent so that only one can be
    // read.
    vkLabelImage_ = layer.addImage(page_.universalSheet.frame("vk_panel"), at, fromArt(360, 120));
    vkGet1000Image_ = layer.addImage(page_.screenSheet.frame("invite_friends_label2"), at, fromArt(320, 80));
    vkGet1000Image_->alpha = 0;
}

void SocialButtons::startInviteLabelAnimation() {
    const stage::SpritePtr label = inviteFriendsLabelSprite_;
    // Starts from the fully visible first frame, whatever state a previous swap left behind.
    label->alpha = 1;
    label->setFrameNumber(1);
    scope_.every(LABEL_SWAP_PERIOD, [this, label] {
        screen_.step("enterScene_inviteFriendsLabelTimer");
        scope_.run(swapLabel(scope_, label, [this](int fade) {
            screen_.step(fmt::format("enterScene_inviteFriendsLabelTransition{}", fade));
        }));
    });
}

void SocialButtons::startVkLabelAnimation() {
    vkLabelImage_->alpha = 1;
    vkGet1000Image_->alpha = 0;
    scope_.every(LABEL_SWAP_PERIOD, [this] {
        screen_.step("startVkLabelAnimation_timer1");
        // The direction is read from the label itself at each tick, so no separate flag can drift
        // out of step with what is on screen.
        const bool firstShows = vkLabelImage_->alpha > 0;
        scope_.tween(firstShows ? vkLabelImage_ : vkGet1000Image_, {.alpha = 0}, LABEL_FADE_TIME);
        // The delay lets one label vanish before the other appears. A whole swap therefore takes
        // twice LABEL_FADE_TIME, and the period has to be longer than that.
        scope_.tween(firstShows ? vkGet1000Image_ : vkLabelImage_, {.alpha = 1}, LABEL_FADE_TIME,
                     {.delay = LABEL_FADE_TIME});
    });
}

void SocialButtons::onLeaderboardBtn() {
    screen_.logEvent("Lobby_Leaderboard_Btn");
    // Leaves before input or the video ad flag is touched, as no leaderboard opens.
    if (!screen_.app.shared.loggedIntoGameCenter)
        return screen_.app.platform.dialogs.showAlert(
            {"Game Center", "You are not logged in Game Center!", {"Ok"}});
    // Input stays on under Android. Elsewhere it is off until the leaderboards' callback turns it
    // on again.
    screen_.userActionEnabled = screen_.app.platform.device.isAndroidOs();
    screen_.app.shared.canDisplayVideoAd = false;
    screen_.app.platform.gameNetwork.showLeaderboards(
        scope_.guard([this] { screen_.userActionEnabled = true; }));
}

void SocialButtons::onInviteFriendsBtn() {
    screen_.logEvent("Lobby_Friends_Invite_Btn");
    invitations_.invite();
}

void SocialButtons::onVkButton() {
    App& app = screen_.app;
    screen_.logEvent("LOBBY_onVkButton");
    // Reads a refreshed record, so that a player who already had the bonus goes straight to the
    // page without being asked.
    if (app.userFacadeService->refresh().settings.gotBonusForVkClick) {
        app.platform.pages.openUrl(app.constants.VISIT_US_VK_URL);
        return;
    }
    const auto onAnswer = [this, &app](std::size_t button) {
        screen_.step("onVkButtonEvent_nativeAlertListener");
        // Index 1 is the second label, the "yes" text; any other answer changes nothing and opens
        // nothing.
        if (button != 1) return;
        app.userFacadeService->update([](UserRecord& user) {
            // The exchange sets the flag and returns its old value, so checking and marking happen
            // in one step. A balance of 500 becomes 1500 the first time, and a repeated answer
            // leaves it there.
            if (!std::exchange(user.settings.gotBonusForVkClick, true)) user.balance += VK_BONUS;
        });
        topBar_.countBalance();
        app.platform.pages.openUrl(app.constants.VISIT_US_VK_URL);
    };
    app.platform.dialogs.showAlert(
        {screen_.getText("vkButtonDialogHeading"),
         screen_.getText("vkButtonDialogBody"),
         {screen_.getText("vkButtonDialogNo"), screen_.getText("vkButtonDialogYes")}},
        scope_.guard(onAnswer));
}

}  // namespace slots::lobby
