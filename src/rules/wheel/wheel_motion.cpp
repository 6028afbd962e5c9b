#include "rules/wheel/wheel_motion.hpp"

#include "rules/probability.hpp"
#include "rules/wheel/angles.hpp"

namespace slots {

WheelMotion::WheelMotion(const RotationConfig& config, double rotation, std::span<const double> probabilities)
    : config_(config),
      probabilities_(probabilities.begin(), probabilities.end()),
      rotation_(reducedAngle(rotation)) {}

// The frame that completes a phase also takes the first step of the next one.
void WheelMotion::advance(Random& random) {
    using enum State;
    if (state_ == accelerating) turn(config_.accelerate, movingWithConstantSpeed);
    if (state_ == movingWithConstantSpeed) turn({config_.constantSpeedSteps, 0}, decelerating);
    if (state_ == decelerating) turn(config_.decelerate, movingToEndPosition);
    if (state_ == movingToEndPosition) {
        if (frameCounter_ == 0) lastPhase_ = planLastPhase(random);
        turnToEndPosition();
    }
}

bool WheelMotion::isDecided() const {
    return state_ == State::notMoving || (state_ == State::movingToEndPosition && frameCounter_ > 0);
}

// The same steps as the frames will take, so that the angle is the same to the last bit.
std::optional<double> WheelMotion::restingRotation() const {
    if (!isDecided()) return std::nullopt;
    WheelMotion rest = *this;
    while (rest.isMoving()) rest.turnToEndPosition();
    return rest.rotation_;
}

void WheelMotion::turnToEndPosition() {
    turn(lastPhase_, State::notMoving);
    if (!isMoving()) rotation_ = reducedAngle(rotation_);
}

void WheelMotion::turn(RotationConfig::Phase phase, State next) {
    const double velocity = lastVelocity_ + ++frameCounter_ * phase.acceleration;
    rotation_ += velocity;
    if (frameCounter_ < phase.steps) return;
    lastVelocity_ = velocity;
    frameCounter_ = 0;
    state_ = next;
}

// The number of steps often sits on a rounding boundary: reordering this arithmetic changes a spin's length.
RotationConfig::Phase WheelMotion::planLastPhase(Random& random) {
    rotation_ = reducedAngle(rotation_);
    const double target = getRandomDiscreteValue(random, probabilities_) * FULL_TURN / config_.totalSectors;
    double distance = config_.minimumRotation + target - rotation_;
    if (distance < 0) distance += FULL_TURN;
    const double steps = std::floor(1 + 2 * distance / lastVelocity_);
    return {static_cast<int>(steps), -lastVelocity_ / steps};
}

}  // namespace slots
