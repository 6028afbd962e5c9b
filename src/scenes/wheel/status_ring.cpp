/*
 * Turns a ring so that a given status comes to the top, either at once or with a delayed tween.
 * The status is recorded before the turn starts, so a caller can read the new one while the ring
 * is still moving.
 */
#include "scenes/wheel/status_ring.hpp"

#include "rules/wheel/angles.hpp"

namespace slots {
namespace {

constexpr Millis TURN_DELAY = 100ms;
constexpr Millis TURN_TIME = 2000ms;

}  // namespace

StatusRing::StatusRing(Screen& screen, stage::NodePtr ring)
    : screen_(screen), scope_(screen.childScope()), ring_(std::move(ring)) {
    ring_->name = "statusRing";
}

void StatusRing::setStatusWheelPositionAccordingToStatus(Status status) {
    screen_.step("setStatusWheelPositionAccordingToStatus");
    position_ = status;
    ring_->rotation = statusRingAngle(status);
}

void StatusRing::rotateStatusWheelAccordingToStatus(Status status) {
    screen_.step("rotateStatusWheelAccordingToStatus");
    // An unfinished turn would otherwise go on changing the rotation alongside the new one.
    scope_.cancelAll();
    position_ = status;
    ring_->rotation = reducedAngle(ring_->rotation);
    const double target = statusRingAngle(status);
    if (ring_->rotation == target) return;
    // A target behind the current angle is reached by going on past a full turn: from 270 to 90
    // the tween runs to 90 + FULL_TURN, not back.
    scope_.tween(ring_, {.rotation = ring_->rotation < target ? target : target + FULL_TURN}, TURN_TIME,
                 {.easing = stage::Easing::inOutExpo, .delay = TURN_DELAY});
}

}  // namespace slots
