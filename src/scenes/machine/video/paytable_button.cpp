/*
 * Runs the paytable from one button. A release opens it when the machine is idle, and turns the
 * page once it is up. The overlay hands over its page step when created, and a timer moves the
 * state on after each slide.
 */
#include "scenes/machine/video/paytable_button.hpp"

#include "scenes/machine/common/machine_view.hpp"
#include "scenes/routes/paytable.hpp"
#include "stage/button.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

constexpr Millis SHOW_TIME = 500ms;
// Each state settles a little after its slide ends, 540ms against 500ms here and 360ms against
// 350ms on closing, so touches are ignored until the overlay is at rest.
constexpr Millis SHOWN_AFTER = 540ms;
constexpr Millis HIDE_TIME = 350ms;
constexpr Millis CLOSED_AFTER = 360ms;

}  // namespace

// The slide timer has a child scope of its own, so cancelAll in forgetOverlay leaves the machine's
// other timers alone.
PaytableButton::PaytableButton(MachineView& view) : view_(view), slide_(view.scope.child()) {
    view.addButton("paytableBtn", "But_PayTable", view.options.layout.paytableBtn, fromArt(420, 160))
        ->onEvent = [this](const stage::TouchEvent& event) { onPaytableBtnEvent(event.phase); };
}

void PaytableButton::onPaytableBtnEvent(stage::TouchPhase phase) {
    view_.screen.step("onPaytableBtnEvent");
    if (phase == stage::TouchPhase::began) view_.screen.playSound(UniversalSound::buttonPressed);
    if (state_ == State::inTransition) return;

    const bool released = phase == stage::TouchPhase::ended;
    if (state_ == State::shown && released) {
        // The local copy keeps the callback alive while it runs, even if the call leads to
        // forgetOverlay, which clears the member.
        if (const Callback pageStep = closePayTableCheck_) pageStep();
    } else if (view_.state.autoSpinModeOn) {
        // This reacts to whichever phase arrives, not just the release.
        view_.spinButton.disableAutoSpin();
    } else if (released && view_.isIdle()) {
        open();
    }
}

void PaytableButton::open() {
    view_.screen.logEvent("Machine_Paytable_Btn");
    slideTo(State::shown, SHOWN_AFTER);
    stage::Scope& scope = view_.scope;
    view_.screen.app.scenes.showOverlay(
        VIDEO_PAYTABLE_OVERLAY,
        {.machine = view_.machine,
         .onCreated = scope.guard([this](Callback pageStep) { closePayTableCheck_ = std::move(pageStep); }),
         .closePayTable = scope.guard([this] { closePayTable(); }),
         .onDestroyed = scope.guard([this] { forgetOverlay(); })},
        {.effect = stage::Effect::fromTop, .time = SHOW_TIME});
}

void PaytableButton::closePayTable() {
    if (state_ != State::shown) return;
    view_.screen.step("closePayTable");
    slideTo(State::closed, CLOSED_AFTER);
    view_.screen.app.scenes.hideOverlay({stage::Effect::slideUp, HIDE_TIME});
    view_.screen.logEvent("Paytable_Close");
    view_.screen.playSound(UniversalSound::paytablePressed);
}

void PaytableButton::slideTo(State state, Millis time) {
    state_ = State::inTransition;
    slide_.after(time, [this, state] { state_ = state; });
}

void PaytableButton::forgetOverlay() {
    // A pending timer would otherwise set its own state later, such as shown for an overlay that
    // no longer exists.
    slide_.cancelAll();
    state_ = State::closed;
    closePayTableCheck_ = nullptr;
}

}  // namespace slots
