/*
 * Assembles a lobby page from its parts and decides where each tap leads. The constructor builds
 * the page, sound, wall, decor, top bar and buttons; enter then starts what moves and offers a
 * discount banner or a promotion. Taps on machines and arrows first pass the pack gate, which
 * calls back when the resources are there, and then lead through the loading scene. Store,
 * settings and VIP room open as overlays on the shared glass pane. Rewards and purchases come back
 * through callbacks that refresh the top bar.
 */
#include "scenes/lobby/lobby_view.hpp"

#include "content/build_constants.hpp"
#include "scenes/routes/admin.hpp"
#include "scenes/routes/loading.hpp"
#include "scenes/routes/lobby.hpp"
#include "scenes/routes/machine.hpp"
#include "scenes/routes/settings.hpp"
#include "scenes/routes/store.hpp"
#include "scenes/routes/vip_room.hpp"
#include "scenes/routes/wheel.hpp"
#include "scenes/store/discount_banners.hpp"
#include "services/shared_state.hpp"
#include "services/social/promotions.hpp"
#include "services/store/video_ad_service.hpp"
#include "services/support/email_service.hpp"
#include "stage/scene_manager.hpp"

namespace slots::lobby {
namespace {

constexpr Millis LEVER_TIME = 500ms;
constexpr Millis SETTINGS_FADE_TIME = 300ms;
constexpr Size BOTTOM_PANEL_SIZE = fromArt(2424, 132);
constexpr SpecialOfferUiConfig GIFT_LAYOUT{onScreen(0.5, 0.042), onScreen(0.5, 0.097), 1,
                                           onScreen(0.5, 0.076)};

}  // namespace

// The parts are built on page_ and keep references to it, so it has to be declared before them.
// The wall's callbacks are bound to this object's address, so the view must stay where it was
// constructed.
LobbyView::LobbyView(Screen& screen, LobbyConfig config, bool cameFromLobbyOnTheRight)
    : screen_(screen),
      scope_(screen.childScope()),
      page_(screen, std::move(config)),
      sound_(page_),
      packGate_(screen, page_.glassPane),
      wall_(page_, cameFromLobbyOnTheRight,
            {.onMachine =
                 std::bind_front(&LobbyView::checkThatMachineResourcesAreDownloadedAndGoToMachine, this),
             .onArrow = std::bind_front(&LobbyView::gotoLobby, this)}),
      decor_(page_),
      topBar_(page_) {
    // Added before the buttons of the same layer, so that they lie on the panel and not under it.
    page_.backNotMoving->addImage(page_.jpegs.frame("bottom_back"),
                                  {CW / 2, CH - BOTTOM_PANEL_SIZE.height / 2}, BOTTOM_PANEL_SIZE);
    socialButtons_.emplace(page_, topBar_);
    addWheelButton();
    addButtons();
    addGift();
    if (screen_.app.constants.CURRENT_ENVIRONMENT == Environment::Dev) addAdminButton();

    screen_.app.shared.userUI.ifNotEnoughCoinsThenMaxBetModeOn = false;
    // The time bonus display is created by addWheelButton, and has to exist by now.
    timeBonus_->prepare();
    sound_.start();
    screen_.applyIphone5MaskIfNeeded(*screen_.scene().view);
}

void LobbyView::enter() {
    screen_.logEvent("Lobby_Enter");
    // A finger that was on the wheel's button all along can leave the lobby while the pane is up.
    page_.glassPane.hide();
    topBar_.draw();
    timeBonus_->follow();
    specialOffer_->onEnterScene();
    // The video ad service is optional. Its callback is guarded by the scope, so a reward that
    // comes after the view is gone does not touch the top bar.
    if (screen_.app.videoAdsService) {
        screen_.app.videoAdsService->setCallbackFunction(scope_.guard([this] {
            screen_.step("onClickedVideoAd");
            topBar_.countBalance();
        }));
    }
    UserUiState& selections = screen_.app.shared.userUI;
    // Charm and boost choices live in state shared between scenes, so those made for an earlier
    // machine are dropped on each entry.
    selections.charmSelected.reset();
    selections.boostSelected.reset();

    screen_.userActionEnabled = true;
    wall_.enter();
    decor_.enter();
    socialButtons_->enter();
    const Callback countBalance = scope_.guard([this] { topBar_.countBalance(); });
    // At most one of the two is started here: the promotion gets its turn if no discount banner
    // was due.
    if (!showDueDiscountBanner({screen_, countBalance, [this] { showStore(); }}))
        showCurrentPromotion(screen_.app, countBalance);
}

void LobbyView::exit() {
    wall_.exit();
}

void LobbyView::addWheelButton() {
    stage::Group& hall = *page_.back00;
    wall_.addButton(hall, screen_.getImageSheet(page_.pack, "wheel_button"),
                    {.name = "wheelBtn", .frame = "btn_wheel", .at = page_.layout.wheelBtn}, [this] {
                        screen_.logEvent("Lobby_Wheel_Btn");
                        const stage::Route<WheelSceneParams> wheel{page_.config.wheelScene};
                        screen_.app.scenes.gotoScene(wheel, {page_.config.lobbyNumber, page_.pack.version});
                    });

    const Point at = page_.layout.timeBonusLabel;
    // The countdown and both labels stand at the same point; the display gets all three as
    // alternatives for one place.
    const TimeBonusDisplay::Nodes nodes{
        .countdown = screen_.addCounter(hall, {.name = "timeBonusLabel",
                                               .font = screen_.bitmapFont("yellow"),
                                               .at = at,
                                               .maxWidth = fromArt(400)}),
        .ready = hall.addImage(page_.screenSheet.frame("label_get_bonus"), at, fromArt(270, 60)),
        .offline = hall.addImage(page_.screenSheet.frame("label_offline"), at, fromArt(200, 60))};
    nodes.ready->name = "timeBonusGetBonusLabel";
    nodes.offline->name = "timeBonusOfflineLabel";
    timeBonus_.emplace(screen_, "LOBBY", nodes);
}

void LobbyView::addButtons() {
    const auto add = [this](std::string name, std::string frame, Point at, Callback action) {
        screen_.addButton(*page_.backNotMoving, page_.screenSheet,
                          {.name = std::move(name), .frame = std::move(frame), .at = at}, std::move(action));
    };
    add("statusBtn", "btn_status", page_.layout.statusBtn, [this] {
        screen_.logEvent("Lobby_Status_Btn");
        showVipRoom();
    });
    add("storeBtn", "btn_store", page_.layout.storeBtn, [this] {
        screen_.logEvent("Lobby_Store_Btn");
        showStore();
    });
    add("mailBtn", "btn_mail", page_.layout.mailBtn, [this] {
        screen_.logEvent("Lobby_Mail_Btn");
        screen_.app.emailService->writeToSupport();
    });
    add("settingsBtn", "btn_settings", page_.layout.settingsBtn, [this] {
        // The buttons lie in a layer behind the pane. With an overlay already up, the tap is
        // dropped before it is logged.
        if (page_.glassPane.isVisible()) return;
        screen_.logEvent("Lobby_Settings_Btn");
        showSettings();
    });
}

void LobbyView::addGift() {
    specialOffer_.emplace(
        SpecialOfferHost{.screen = screen_,
                         .glassPane = page_.glassPane,
                         .onSomethingWasBoughtInStore = [this] { onSomethingWasBoughtInStore(); },
                         .objectToHideWhenOfferIsShown = topBar_.crownImage()},
        *page_.backNotMoving, GIFT_LAYOUT);
}

void LobbyView::addAdminButton() {
    const auto button = page_.back00->add<stage::Button>(screen_.app.stage, "A", Size{40, 35});
    button->setPosition(page_.layout.adminScreenBtn);
    button->onRelease = [this] {
        screen_.step("onAdminScreenBtnRelease");
        // This button is made without the screen's helper, so it checks the input flag itself.
        // Taking the flag and clearing it in one step lets the first release through and stops the
        // next.
        if (!std::exchange(screen_.userActionEnabled, false)) return;
        sound_.stopLobbyMusic();
        screen_.app.scenes.gotoScene(PRE_ADMIN_SCENE, {ADMIN_SCENE});
    };
}

// The machine and the lever are captured by reference and used after the gate's answer and the
// lever's delay, so both must live as long as the page. The number is padded for the log: machine
// 7 becomes "0007".
void LobbyView::checkThatMachineResourcesAreDownloadedAndGoToMachine(const MachineParams& machine,
                                                                     stage::Sprite& lever) {
    const Json::Object number{{"machineNumber", fmt::format("{:04}", machine.machineNum)}};
    screen_.logEvent("Lobby_Clicked_On_Machine", number);
    screen_.step("checkThatMachineResourcesAreDownloadedAndGoToMachine");
    const auto goIn = [this, &machine, number] {
        screen_.step("checkThatMachineResourcesAreDownloadedAndGoToMachine_timer1");
        sound_.leaveForMachine();
        // Saved just before leaving, so that the wall can open at the same place when the player
        // comes back to this page.
        screen_.app.shared.user.lastUsedLobbyCursorXPosisiton = wall_.cursorXPosition();
        screen_.logEvent("Lobby_Goto_Machine_", number);
        screen_.gotoScene(LOADING_SCENE, {machineDestination(machine)});
    };
    // Runs when the gate finds the pack in place, so the lever does not go down for a machine that
    // cannot be entered yet. The 500 ms leave time to see it move before the scene changes.
    const auto pullLever = [this, &lever, goIn] {
        lever.setFrameNumber(2);
        screen_.playSound(UniversalSound::lobbyLeverDown);
        scope_.after(LEVER_TIME, goIn);
    };
    packGate_.checkThatResourcesAreDownloadedAndCallListenerIfYes({machine.packName, machine.packVersion},
                                                                  pullLever);
}

void LobbyView::gotoLobby(int lobbyNumber, bool fromTheRight) {
    screen_.step("gotoLobby");
    const auto turnPage = [this, lobbyNumber, fromTheRight] {
        sound_.stopLobbyMusic();
        screen_.logEvent(fmt::format("Lobby_Went_To_Lobby_{}", lobbyNumber));
        // The stored position belongs to the page being left, and would put the next page's wall
        // in the wrong place.
        screen_.app.shared.user.lastUsedLobbyCursorXPosisiton.reset();
        // The direction travels with the page number, so that the new view can tell its wall from
        // which side the player came.
        screen_.gotoScene(LOADING_SCENE, {LOBBY_SCENE.with({lobbyNumber, fromTheRight})});
    };
    packGate_.checkThatResourcesAreDownloadedAndCallListenerIfYes(lobbyPack(screen_.app, lobbyNumber),
                                                                  turnPage);
}

void LobbyView::showStore() {
    screen_.step("showStore");
    page_.glassPane.openOverlay(
        STORE_OVERLAY,
        {.onCloseFunction = page_.glassPane.closeFunction(),
         .onSomethingBoughtFunction = scope_.guard([this] { onSomethingWasBoughtInStore(); })},
        {.opener = "showStore"});
}

void LobbyView::showSettings() {
    screen_.step("showSettings");
    const auto onGotBonus = [this] {
        screen_.step("onGotBonusForRateAppFunction");
        topBar_.countBalance();
    };
    page_.glassPane.openOverlay(
        SETTINGS_OVERLAY,
        {.onCloseFunction = page_.glassPane.closeFunction(),
         .onSoundOptionChangeFunction = std::bind_front(
             &LobbySound::checkIfValuesAreChangedAndReinitializeLobbyMusicAndEffects, &sound_),
         .onGotBonusForRateAppFunction = scope_.guard(onGotBonus)},
        {.opener = "showSettings", .time = SETTINGS_FADE_TIME});
}

void LobbyView::showVipRoom() {
    screen_.step("showVipRoom");
    page_.glassPane.openOverlay(VIP_ROOM_OVERLAY, {page_.glassPane.closeFunction()},
                                {.opener = "showVipRoom"});
}

// Reached from the store overlay and from the special offer alike. A purchase can change more than
// the credits, so the crown is built anew along with the balance.
void LobbyView::onSomethingWasBoughtInStore() {
    screen_.step("onSomethingWasBoughtInStore");
    topBar_.countBalance();
    topBar_.recreateCrownImage();
}

}  // namespace slots::lobby
