/*
 * Turns targets, texts and keys into input for the game. A target becomes a point on the stage,
 * the point is sent in screen coordinates, and a step follows each touch or key, so a gesture
 * plays out over the game's own frames. Longer gestures are built from press, moveTo and release,
 * which share the finger's last position: a release or a cancel happens where the last touch left
 * it.
 */
#include <fmt/format.h>

#include "app/game.hpp"
#include "stage/alert_presenter.hpp"
#include "stage/node.hpp"
#include "stage/stage.hpp"
#include "tour/harness.hpp"

namespace slots::tour {
namespace {

using platform::TouchPhase;

constexpr int FINGER = 1;
constexpr Millis TAP_TIME = 50ms;
constexpr Millis ALERT_EFFECT_TIME = 200ms;

}  // namespace

Point Harness::locate(const Target& target) {
    // A plain point is taken as it is; only a node has to have its centre on the screen.
    if (target.point) return *target.point;
    expect(target.node || !target.name.empty(), "a node to touch");
    const auto node = target.node ? target.node : waitForNode(target.name);
    const Point centre = node->contentBounds().centre();
    if (!app().stage.visibleBounds().contains(centre)) {
        fail(fmt::format("The node \"{}\" is off the screen, at ({:.0f}, {:.0f})", node->name, centre.x,
                         centre.y));
    }
    return centre;
}

void Harness::touch(TouchPhase phase, Point at) {
    finger_ = at;
    game_->touch({FINGER, phase, app().stage.toScreen(at)});
    step();
}

void Harness::press(const Target& target) {
    // The node has to exist before the effects settle, and it is located only afterwards, since a
    // node still in motion would give a point that it is about to leave.
    if (!target.name.empty()) waitForNode(target.name);
    // Under a screen of the device's own, the game's effects wait for it to go.
    if (!app().stage.isHeld()) settle();
    touch(TouchPhase::began, locate(target));
}

void Harness::moveTo(const Target& target, Millis time) {
    const Point to = locate(target);
    const Point from = finger_;
    // Even a time of zero sends one move, and the last move has the factor 1, so the finger ends
    // on the target.
    const double frames = std::max(1.0, std::round(time / FRAME_TIME));
    for (int frame = 1; frame <= frames; ++frame)
        touch(TouchPhase::moved, from + (to - from) * (frame / frames));
}

void Harness::release() {
    touch(TouchPhase::ended, finger_);
}

void Harness::cancelTouch() {
    touch(TouchPhase::cancelled, finger_);
}

void Harness::tap(const Target& target) {
    hold(target, TAP_TIME);
}

void Harness::hold(const Target& target, Millis time) {
    press(target);
    wait(time - FRAME_TIME);  // the press took one
    release();
}

void Harness::drag(const Target& from, const Target& to, Millis time) {
    press(from);
    moveTo(to, time);
    release();
}

void Harness::type(const std::string& text) {
    game_->key({platform::KeyInput::Kind::text, text});
    step();
}

void Harness::pressKey(platform::KeyInput::Kind key) {
    game_->key({key});
    step();
}

platform::Alert Harness::waitForAlert(Millis patience) {
    waitUntil([this] { return device_.dialogs.current() != nullptr; }, "an alert", patience);
    wait(ALERT_EFFECT_TIME);
    return *device_.dialogs.current();
}

void Harness::answerAlert(const std::string& button) {
    waitForAlert();
    // With alerts in a queue the next may take this one's place, so the count of answers, not the
    // absence of an alert, shows that this one closed.
    const auto before = device_.dialogs.answered();
    expect(sees(stage::alertButtonName(button)), fmt::format("the alert to have the button \"{}\"", button));
    tap(stage::alertButtonName(button));
    expect(device_.dialogs.answered() > before, "the alert to close");
    wait(ALERT_EFFECT_TIME);
}

}  // namespace slots::tour
