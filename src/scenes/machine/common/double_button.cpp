/*
 * Offers the double game after a win. The machine's state decides whether the button is enabled, a
 * press holds that decision back until the touch is over, and a release leaves for the double
 * game's scene. Settling the result marks the game as played, which keeps the button off for as
 * long as that flag stands.
 */
#include "scenes/machine/common/double_button.hpp"

#include "scenes/machine/common/machine_view.hpp"
#include "scenes/routes/double_game.hpp"
#include "stage/button.hpp"

namespace slots {
namespace {

constexpr Millis BLINK_TIME = 500ms;
constexpr Millis MUSIC_DELAY = 5000ms;

}  // namespace

DoubleButton::DoubleButton(MachineView& view)
    : view_(view),
      button_(view.addButton("doubleBtn", "But_Double", view.options.layout.doubleBtn, fromArt(452, 160))),
      doubleLabelSprite_(view.layers.controls->addSprite(
          {{"normal", view.imageSheet.frames({"But_Double_text_(A)_02", "But_Double_text_(B)_02"}),
            BLINK_TIME}},
          view.options.layout.doubleBtnLabel)) {
    // A spin's start must not switch this button directly, as its label and a running press have
    // to be handled along with it in setEnabledDoubleBtn.
    std::erase(view.buttonsToDisableWhenSpinStarts, button_);
    doubleLabelSprite_->name = "doubleLabelSprite";
    doubleLabelSprite_->isTouchable = false;
    button_->onEvent = [this](const stage::TouchEvent& event) {
        if (event.phase == stage::TouchPhase::began) onDoubleBtnPress();
        if (!event.isOver()) return;
        // Cleared before the call below, which would otherwise return early. The release comes
        // last, since it may leave the scene; a cancelled touch only restores the button.
        isPressed_ = false;
        setEnabledDoubleBtn(shouldEnableDoubleBtn());
        if (event.phase == stage::TouchPhase::ended) onDoubleBtnRelease();
    };
}

bool DoubleButton::shouldEnableDoubleBtn() const {
    view_.screen.step("shouldEnableDoubleBtn");
    const MachineState& state = view_.state;
    // Needs a win to stake, still reels, no free spins left, no bonus game waiting, and no double
    // game already played.
    return state.freeSpinsLeft == 0 && view_.lastWin() > 0 && !state.bonusGameAvailableAndNotYetPlayed &&
           !state.machineSpinning && !state.doubleGamePlayed;
}

void DoubleButton::setEnabledDoubleBtn(bool enabled) {
    view_.screen.step("setEnabledDoubleBtn");
    // The button does not change under the finger. The end of the touch works the state out again,
    // so nothing is lost.
    if (isPressed_) return;
    button_->setEnabled(enabled);
    enabled ? doubleLabelSprite_->play() : doubleLabelSprite_->setSequence("normal");
}

void DoubleButton::settle(const DoubleGameResult& result) {
    view_.state.doubleGamePlayed = true;
    view_.slotmachineSpecificSounds.scheduleBackgroundPlay(MUSIC_DELAY);
    view_.countBalance();
    // A result without a win counts as 0, so the label runs down to 0.
    view_.winLabel->countToNewValue(result.doubleGameWin.value_or(0));
}

void DoubleButton::onDoubleBtnPress() {
    view_.screen.step("onDoubleBtnPress");
    view_.onSceneTouchListener(stage::TouchPhase::began);
    view_.screen.playSound(UniversalSound::buttonPressed);
    // A press counts only when the user may act and the dialogs are over; otherwise the button can
    // still be switched during the touch.
    isPressed_ = view_.screen.userActionEnabled && view_.state.showingDialogsFinished;
}

void DoubleButton::onDoubleBtnRelease() {
    view_.screen.step("onDoubleBtnRelease");
    view_.onSceneTouchListener(stage::TouchPhase::ended);
    // Checked again, because the state can change between press and release.
    if (!view_.isIdle() || !shouldEnableDoubleBtn()) return;
    view_.screen.logEvent("Machine_Double_Btn");
    view_.state.inThisSceneNow = false;
    view_.clearWinShow();
    view_.screen.gotoScene(DoubleGameRoute{view_.machine->doubleGameScene()},
                           {.currentWin = view_.lastWin(),
                            .machineNum = view_.machine->machineNum,
                            .machineScene = view_.options.route});
}

}  // namespace slots
