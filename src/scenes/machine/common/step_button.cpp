/*
 * Turns the touches on one button into a tap or a long hold. onTouch starts a per-frame callback
 * when a press begins, and countFrame advances the count until the limit is passed. Whether hold_
 * is still active tells a release apart: if it is, the release is a tap, otherwise the hold has
 * already fired or been dropped.
 */
#include "scenes/machine/common/step_button.hpp"

#include "scenes/machine/common/machine_view.hpp"
#include "stage/button.hpp"

namespace slots {
namespace {

constexpr int HOLD_FRAMES = 50;

}  // namespace

StepButton::StepButton(MachineView& view, Config config)
    : view_(view),
      config_(std::move(config)),
      scope_(view.screen.childScope()),
      button_(
          view.layers.controls->add<stage::Button>(view.imageSheet.frame(config_.frameStem + "-(A)_01"),
                                                   view.imageSheet.frame(config_.frameStem + "-(B)_01"))) {
    button_->name = config_.name;
    button_->setPosition(config_.at);
    button_->setSize(view.options.layout.stepBtnSize);
    button_->onEvent = [this](const stage::TouchEvent& event) { onTouch(event); };
    view.buttonsToDisableWhenSpinStarts.push_back(button_);
}

void StepButton::onTouch(const stage::TouchEvent& event) {
    if (config_.onEvent) config_.onEvent(event.phase);
    view_.onSceneTouchListener(event.phase);
    // Read before the cancel below, because the release itself ends the hold.
    const bool wasHeld = hold_.isActive();
    if (event.isOver()) hold_.cancel();
    if (!view_.screen.userActionEnabled) return;

    if (event.phase == stage::TouchPhase::began) {
        if (config_.onPress) config_.onPress();
        framesHeld_ = 0;
        hold_ = scope_.onFrame([this](Millis /*time*/) { countFrame(); });
    } else if (event.phase == stage::TouchPhase::ended && wasHeld) {
        config_.onTap();
    }
}

void StepButton::countFrame() {
    if (!button_->isEnabled() || !view_.screen.userActionEnabled) return hold_.cancel();
    if (config_.onHolding) config_.onHolding();
    // Frames 1 to 50 return here, so onHold fires in the 51st. Cancelling first keeps the later
    // release from counting as a tap.
    if (++framesHeld_ <= HOLD_FRAMES) return;
    hold_.cancel();
    config_.onHold();
}

}  // namespace slots
