#pragma once

#include <optional>
#include <span>
#include <vector>

#include "rules/wheel/wheel_config.hpp"

namespace slots {

class Random;

/// In frames and degrees. The disc must still be moving when it has decelerated.
struct RotationConfig {
    struct Phase {
        int steps = 0;
        double acceleration = 0;
    };

    int totalSectors = WHEEL_SECTORS;
    Phase accelerate{80, 0.3};
    int constantSpeedSteps = 50;
    Phase decelerate{70, -0.3};
    /// Added to the target angle, so that the last phase is never a jerk.
    double minimumRotation = 360;
};

/// One spin of a disc, frame by frame. It stops just short of k sectors, where k is drawn from
/// `probabilities` as the last phase begins; the starting angle changes only how long that takes.
class WheelMotion {
public:
    WheelMotion(const RotationConfig& config, double rotation, std::span<const double> probabilities);

    void advance(Random& random);
    bool isMoving() const { return state_ != State::notMoving; }
    double rotation() const { return rotation_; }
    /// From the frame on which the target is drawn.
    bool isDecided() const;
    /// Where the disc will come to rest, to the last bit, once that is decided.
    std::optional<double> restingRotation() const;

private:
    enum class State { accelerating, movingWithConstantSpeed, decelerating, movingToEndPosition, notMoving };

    void turn(RotationConfig::Phase phase, State next);
    void turnToEndPosition();
    RotationConfig::Phase planLastPhase(Random& random);

    RotationConfig config_;
    std::vector<double> probabilities_;
    double rotation_;
    State state_ = State::accelerating;
    int frameCounter_ = 0;
    double lastVelocity_ = 0;  // of the phase before
    RotationConfig::Phase lastPhase_;
};

}  // namespace slots
