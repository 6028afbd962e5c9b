/*
 * Shows the spin button as three images on one spot, one visible at a time, and turns touches into
 * single spins or auto spin. A press swaps in the pressed image and counts frames: a release in
 * time spins once, while a longer hold switches to the auto spin image and starts spinning. A tap
 * on that image switches auto spin off. Each touch listener remembers the id of the finger that
 * pressed it, so another finger's release has no effect.
 */
#include "scenes/machine/common/spin_button.hpp"

#include "content/build_constants.hpp"
#include "scenes/machine/common/machine_view.hpp"
#include "scenes/machine/common/touch_phase_name.hpp"

namespace slots {
namespace {

// The count has to exceed this, so auto spin starts on the 31st frame of a hold.
constexpr int HOLD_FRAMES = 30;
constexpr Size SIZE = fromArt(480, 280);

}  // namespace

SpinButton::SpinButton(MachineView& view)
    : view_(view),
      step_(*view.screen.app.loggingService, "SPIN_BTN_LOGIC"),
      hold_(view.screen.childScope()),
      spinBtnNotPressed_(addLook("spinBtn", "But_Spin(3)_01")),
      spinBtnPressed_(addLook("spinBtnPressed", "But_Spin(1)_01")),
      autoSpinBtn_(addLook("autoSpinBtn", "But_Spin(2)_01")) {
    showLook(spinBtnNotPressed_);
    spinBtnNotPressed_->setTouchListener([this](const stage::TouchEvent& event) {
        onSpinNotPressedBtnTouch(event);
        return true;
    });
    autoSpinBtn_->setTouchListener([this](const stage::TouchEvent& event) {
        onAutoSpinBtnTouch(event);
        return true;
    });
}

void SpinButton::disableAutoSpin() {
    view_.screen.step("disableAutoSpin");
    step_("disableAutoSpin");
    view_.screen.print("SPIN BTN: Disabling auto spin!");
    view_.state.autoSpinModeOn = false;
    // Forgets a finger that is still down on the auto spin image, so that its release does not
    // count as a tap.
    autoFinger_.reset();
    // While a finger holds the button down, the pressed image stays; the release puts the resting
    // one back.
    if (!spinFinger_) showLook(spinBtnNotPressed_);
}

// Runs in the constructor's initializer list and reads view_, so view_ must stay declared before
// the three images.
stage::ImagePtr SpinButton::addLook(std::string name, std::string_view frame) {
    stage::ImagePtr look =
        view_.layers.controls->addImage(view_.imageSheet.frame(frame), view_.options.layout.spinBtn, SIZE);
    look->name = std::move(name);
    return look;
}

void SpinButton::showLook(const stage::ImagePtr& look) {
    for (const stage::ImagePtr& each : {spinBtnNotPressed_, spinBtnPressed_, autoSpinBtn_})
        each->isVisible = each == look;
}

void SpinButton::onSpinNotPressedBtnTouch(const stage::TouchEvent& event) {
    step_("onSpinNotPressedBtnTouch");
    view_.screen.print("SPIN BTN: onSpinNotPressedBtnTouch, event phase: {}", phaseName(event.phase));
    const bool isEnabled = view_.state.spinButtonEnabled && view_.screen.userActionEnabled;
    if (isEnabled) view_.dismissPanel();

    if (event.phase == stage::TouchPhase::began && isEnabled && !view_.state.machineSpinning) {
        view_.screen.playSound(UniversalSound::buttonPressed);
        event.takeFocus();
        spinFinger_ = event.id;
        showLook(spinBtnPressed_);
        // The count lives inside the closure, so each press starts from 0.
        hold_.onFrame([this, frames = 0](Millis /*time*/) mutable {
            if (++frames > HOLD_FRAMES) startAutoSpin();
        });
    } else if (event.isOver() && spinFinger_ == event.id) {
        // Also when the button was disabled meanwhile: it must not stay down.
        hold_.cancelAll();
        spinFinger_.reset();
        showLook(spinBtnNotPressed_);
        // Lifting the finger outside the button takes the press back without a spin.
        if (endsInside(event, "SpinNotPressedBtn")) view_.spinIfReady();
    }
}

void SpinButton::startAutoSpin() {
    hold_.cancelAll();
    // The finger is still down here. Forgetting it keeps its later release from spinning again or
    // bringing back the resting image.
    spinFinger_.reset();
    showLook(autoSpinBtn_);
    view_.state.autoSpinModeOn = true;
    view_.spinIfReady();
}

void SpinButton::onAutoSpinBtnTouch(const stage::TouchEvent& event) {
    step_("onAutoSpinBtnTouch");
    view_.screen.print("SPIN BTN: onAutoSpinBtnTouch, event phase: {}", phaseName(event.phase));
    // Settled before the early return below, so that a release while user action is off leaves no
    // old id behind for a later touch to match.
    const bool endsOwnTouch = event.isOver() && autoFinger_ == event.id;
    if (endsOwnTouch) autoFinger_.reset();
    if (!view_.screen.userActionEnabled) return;
    view_.dismissPanel();

    if (event.phase == stage::TouchPhase::began) {
        view_.screen.playSound(UniversalSound::buttonPressed);
        event.takeFocus();
        autoFinger_ = event.id;
    } else if (endsOwnTouch && endsInside(event, "AutoSpinBtn")) {
        view_.state.autoSpinModeOn = false;
        showLook(spinBtnNotPressed_);
        // disableAutoSpin leaves the other controls alone; a tap refreshes them as well.
        view_.updateButtonsRelatedToSpinEnabledState();
    }
}

bool SpinButton::endsInside(const stage::TouchEvent& event, std::string_view lookName) const {
    Point point = event.position;
    if (view_.screen.app.constants.isRotated) {
        view_.screen.print("SPIN BTN: {} - Screen rotated, altering eventX and eventY!", lookName);
        // Turns the point by half a circle about the screen's centre: (10, 20) becomes (CW - 10,
        // CH - 20), which can be compared with the layout's unrotated position.
        point = Point{CW, CH} - point;
    }
    return Box::around(view_.options.layout.spinBtn, SIZE).contains(point);
}

}  // namespace slots
