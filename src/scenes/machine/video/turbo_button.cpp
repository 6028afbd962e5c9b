/*
 * Flips the user's `fastPlayOn` setting and shows it by a green or red label. No copy of the
 * setting is kept here: the label is set from the user record at construction, after a release and
 * when the side buttons report a change, so it follows a switch made elsewhere too.
 */
#include "scenes/machine/video/turbo_button.hpp"

#include "scenes/machine/common/machine_view.hpp"
#include "scenes/machine/video/video_layout.hpp"
#include "services/player/user_facade_service.hpp"
#include "stage/button.hpp"
#include "stage/sprite.hpp"

namespace slots {

TurboButton::TurboButton(MachineView& view)
    : view_(view),
      turboBtn_(view.addButton("turboBtn", "But_Turbo", VIDEO_LAYOUT.turboBtn, fromArt(300, 160))),
      turboLabelSprite_(view.layers.controls->addSprite(
          std::vector<stage::Sequence>{{"normal", {view.imageSheet.frame("But_Turbo_text(B)_green")}},
                                       {"turbo", {view.imageSheet.frame("But_Turbo_text(B)_red")}}},
          VIDEO_LAYOUT.turboBtnLabel)) {
    turboLabelSprite_->name = "turboLabelSprite";
    // The label lies on the button, so it must let touches through to it.
    turboLabelSprite_->isTouchable = false;
    showSetting();

    turboBtn_->onEvent = [this](const stage::TouchEvent& /*event*/) { view_.screen.step("onTurboBtn"); };
    turboBtn_->onPress = [this] { view_.screen.playSound(UniversalSound::buttonPressed); };
    turboBtn_->onRelease = [this] { onRelease(); };
    view.sideButtons.onChangedFastPlay = [this] { showSetting(); };
    view.glassPane.onInputRestored = [this] { turboBtn_->setEnabled(true); };
}

void TurboButton::onRelease() {
    Screen& screen = view_.screen;
    if (!screen.userActionEnabled || !view_.sideButtons.acceptsRelease()) return;
    // On a video machine this closes the paytable.
    view_.beforeSpin();
    screen.app.userFacadeService->update(
        [](UserRecord& user) { user.settings.fastPlayOn = !user.settings.fastPlayOn; });
    screen.step("onChangedFastPlayFunction");
    // Both this and the log event read the stored setting, so they must follow the update to show
    // the new value.
    showSetting();
    screen.logEvent(screen.user().settings.fastPlayOn ? "Settings_Fastplay_On" : "Settings_Fastplay_Off");
}

void TurboButton::showSetting() {
    turboLabelSprite_->setSequence(view_.screen.user().settings.fastPlayOn ? "turbo" : "normal");
}

}  // namespace slots
