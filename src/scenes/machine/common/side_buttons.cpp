/*
 * Puts the Store, Lobby, VIP and Settings buttons on a machine's screen and opens the overlay or
 * scene behind each. A release has to pass acceptsRelease first, which refuses it under a visible
 * glass pane, spends it on ending auto spin, or lets it through when the machine is idle. The
 * overlays are given callbacks that lead back here: a purchase or a rating bonus recounts the
 * balance, and a sound change goes into the player's record. Those callbacks and the button
 * handlers capture this object, so it must stay where it is while they can still be called.
 */
#include "scenes/machine/common/side_buttons.hpp"

#include "content/build_constants.hpp"
#include "scenes/machine/common/machine_view.hpp"
#include "scenes/routes/loading.hpp"
#include "scenes/routes/lobby.hpp"
#include "scenes/routes/not_enough_dialog.hpp"
#include "scenes/routes/settings.hpp"
#include "scenes/routes/store.hpp"
#include "scenes/routes/vip_room.hpp"
#include "services/player/user_facade_service.hpp"
#include "stage/button.hpp"

namespace slots {
namespace {

constexpr Size WORD_BUTTON_SIZE = fromArt(280, 160);
// Delay before the background music starts after the settings switch it on; switching it off takes
// effect at once.
constexpr Millis MUSIC_DELAY = 200ms;
constexpr double LEAVING_ALPHA = 0.2;

}  // namespace

SideButtons::SideButtons(MachineView& view) : view_(view) {
    const MachineLayout& layout = view.options.layout;
    const BuildConstants& constants = view.screen.app.constants;
    wire(*view.addButton("storeBtn", "But_Store", layout.storeBtn, WORD_BUTTON_SIZE), "onStoreBtnEvent",
         [this] {
             if (!acceptsRelease()) return;
             view_.screen.logEvent("Machine_Store_Btn");
             showStore();
         });
    if (!constants.SEPARATE_MACHINE) {
        wire(*view.addButton("lobbyBtn", "But_Lobby", layout.lobbyBtn, WORD_BUTTON_SIZE), "onLobbyBtnEvent",
             [this] { leaveForLobby(); });
    }
    // Either the machine or the build can rule the VIP button out. vipBtn_ then stays null, which
    // recreateVipBtn checks, so its callers need not.
    if (!view.machine->hideVipButton && !constants.ALWAYS_HIDE_VIP_BUTTON_IN_MACHINE) addVipBtn();
    addSettingsBtn();
}

// Gives a button the handlers that the word buttons and the VIP button share; only onRelease
// differs between them. The handler name is captured by copy, because the string passed in is a
// temporary that is gone before the first touch arrives.
void SideButtons::wire(stage::Button& button, const std::string& handler, Callback onRelease) {
    button.onEvent = [this, handler](const stage::TouchEvent& event) {
        view_.screen.step(handler);
        view_.onSceneTouchListener(event.phase);
    };
    button.onPress = [this] { view_.screen.playSound(UniversalSound::buttonPressed); };
    button.onRelease = std::move(onRelease);
}

void SideButtons::addVipBtn() {
    // Made with two empty frames, which recreateVipBtn replaces below. vipBtn_ must be assigned
    // before that call, or it would return without setting a picture.
    vipBtn_ = view_.layers.controls->add<stage::Button>(stage::Frame{}, stage::Frame{});
    vipBtn_->name = "vipBtn";
    vipBtn_->setPosition(view_.options.layout.vipBtn);
    recreateVipBtn();
    // The list holds this same button. A change of status only swaps its frames, so the entry
    // stays right afterwards.
    view_.buttonsToDisableWhenSpinStarts.push_back(vipBtn_);
    wire(*vipBtn_, "onVipBtnEvent", [this] {
        if (!acceptsRelease()) return;
        view_.screen.logEvent("Machine_Vip_Btn");
        view_.screen.step("showVipRoom");
        view_.glassPane.openOverlay(VIP_ROOM_OVERLAY, {.onCloseFunction = view_.glassPane.closeFunction()},
                                    {.opener = "showVipRoom"});
    });
}

void SideButtons::addSettingsBtn() {
    const stage::ButtonPtr button =
        view_.addButton("settingsBtn", "But_Setup", view_.options.layout.settingsBtn, fromArt(120, 120));
    // Does not go through wire, since it works from the phases themselves. During auto spin the
    // first phase after began already ends it, not only the release.
    button->onEvent = [this](const stage::TouchEvent& event) {
        view_.screen.step("onSettingsBtnEvent");
        if (event.phase == stage::TouchPhase::began) {
            view_.screen.playSound(UniversalSound::buttonPressed);
        } else if (view_.state.autoSpinModeOn) {
            view_.spinButton.disableAutoSpin();
        } else if (event.phase == stage::TouchPhase::ended && acceptsRelease()) {
            // The branch above has taken the auto spin case, so here acceptsRelease was decided by
            // the glass pane and isIdle alone.
            view_.screen.logEvent("Machine_Settings_Btn");
            showSettings();
        }
    };
}

// Not a pure query, so call it once per release. The pane is asked first, so a release under an
// open overlay leaves auto spin running. With auto spin on, the answer is false although it has
// just been ended, and the player has to press again.
bool SideButtons::acceptsRelease() {
    if (view_.glassPane.isVisible()) return false;
    if (!view_.state.autoSpinModeOn) return view_.isIdle();
    view_.spinButton.disableAutoSpin();
    return false;
}

void SideButtons::leaveForLobby() {
    // With this option auto spin ends before the guard is asked, so acceptsRelease goes on to
    // isIdle and one release can both end it and leave. Without the option the same release only
    // ends auto spin.
    if (view_.options.lobbyLeavesDuringAutoSpin && view_.state.autoSpinModeOn && !view_.glassPane.isVisible())
        view_.spinButton.disableAutoSpin();
    if (!acceptsRelease()) return;
    Screen& screen = view_.screen;
    // With userActionEnabled off, SpinButton begins no new press and onMaxBetBtnRelease returns
    // early while the scenes change.
    screen.userActionEnabled = view_.state.inThisSceneNow = false;
    screen.scene().view->alpha = LEAVING_ALPHA;
    screen.logEvent("Machine_Lobby_Btn");
    screen.print("MACHINE: Calling GO TO LOADING AND LOBBY");
    screen.gotoScene(LOADING_SCENE, {LOBBY_SCENE.with({})});
}

void SideButtons::recreateVipBtn() {
    if (!vipBtn_) return;
    view_.screen.step("recreateVipBtn");
    const std::string name = fmt::format("VIP_{}", statusName(view_.screen.user().status));
    // The status name picks both pictures: a status called "x" would need the frames VIP_x and
    // VIP_x_pushed in the machine's image sheet.
    stage::Frame resting = view_.imageSheet.frame(name);
    stage::Frame pressed = view_.imageSheet.frame(name + "_pushed");
    if (view_.options.vipRestsOnPushedFrame) std::swap(resting, pressed);
    vipBtn_->setFrames(std::move(resting), std::move(pressed));
}

void SideButtons::showStore(std::optional<StorePage> page) {
    view_.screen.step("showStore");
    view_.glassPane.openOverlay(STORE_OVERLAY,
                                {.onCloseFunction = view_.glassPane.closeFunction(),
                                 .onSomethingBoughtFunction = view_.screen.scene().lifetime.guard(
                                     [this] { onSomethingWasBoughtInStore(); }),
                                 .page = page},
                                {.opener = "showStore"});
}

void SideButtons::onSomethingWasBoughtInStore() {
    view_.screen.step("onSomethingWasBoughtInStore");
    view_.countBalance();
    recreateVipBtn();
}

void SideButtons::showNotEnoughDialog() {
    // Both buttons of the dialog set the shared max bet flag before they act; closing the dialog
    // leaves the flag as it was.
    const auto answer = [this](std::string_view listener) {
        view_.screen.step(listener);
        view_.screen.print("MACHINE: In {}!", listener);
        view_.screen.app.shared.userUI.ifNotEnoughCoinsThenMaxBetModeOn = true;
    };
    NotEnoughDialogParams params;
    params.rebuyBtnListener = [this, answer] {
        answer("rebuyBtnListener");
        showStore(StorePage::credits);
    };
    // Closes the overlay and then takes the path of a Max Bet release, so the checks there for
    // auto spin, a running spin and an empty balance apply here too.
    params.keepPlayingBtnListener = [this, answer] {
        answer("keepPlayingBtnListener");
        view_.glassPane.onOverlayClose();
        view_.stake.onMaxBetBtnRelease();
    };
    params.closeBtnListener = view_.glassPane.closeFunction();
    view_.glassPane.openOverlay(NOT_ENOUGH_DIALOG, std::move(params),
                                {.opener = "handleNotEnoughCoinsForSpin", .keepsInput = true});
}

void SideButtons::showSettings() {
    view_.screen.step("showSettings");
    SettingsParams params{.onCloseFunction = view_.glassPane.closeFunction(),
                          .packVersion = view_.pack.version};
    params.onSoundOptionChangeFunction = [this](bool musicOn, bool effectsOn) {
        onSoundOptionChangeFunction(musicOn, effectsOn);
    };
    params.onChangedFastPlayFunction = [this] {
        view_.screen.step("onChangedFastPlayFunction");
        view_.screen.print("MACHINE: onChangedFastPlayFunction");
        // Read when the setting changes, not when the overlay opens, so the owner may set it late
        // or not at all.
        if (onChangedFastPlay) onChangedFastPlay();
    };
    params.onGotBonusForRateAppFunction = view_.screen.scene().lifetime.guard([this] {
        view_.screen.step("onGotBonusForRateAppFunction");
        view_.screen.print("MACHINE: onGotBonusForRateAppFunction");
        view_.countBalance();
    });
    view_.glassPane.openOverlay(SETTINGS_OVERLAY, std::move(params), {.opener = "showSettings"});
}

void SideButtons::onSoundOptionChangeFunction(bool musicOn, bool effectsOn) {
    Screen& screen = view_.screen;
    screen.step("onSoundOptionChangeFunction");
    screen.print("MACHINE: onSoundOptionChangeFunction MUSIC, SOUND = {}, {}", musicOn, effectsOn);
    // Must come before the update below: once the record holds the new value, the two would be
    // equal and the music would neither start nor stop. A change of the effects alone leaves the
    // music playing.
    if (musicOn != screen.app.userFacadeService->refresh().settings.gameMusicOn) {
        screen.step("reinitializeMachineMusic");
        screen.print("REINIT MUSIC: {}", musicOn);
        SlotmachineSpecificSounds& sounds = view_.slotmachineSpecificSounds;
        musicOn ? sounds.scheduleBackgroundPlay(MUSIC_DELAY, true) : sounds.stopBackground();
    }
    screen.app.userFacadeService->update([&](UserRecord& user) {
        user.settings.gameMusicOn = musicOn;
        user.settings.soundEffectsOn = effectsOn;
    });
}

}  // namespace slots
