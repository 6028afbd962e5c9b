#pragma once

#include <functional>
#include <optional>

#include "rules/wheel/wheel_motion.hpp"
#include "stage/fwd.hpp"
#include "stage/scope.hpp"

namespace slots {

/// Spins a disc to a sector that is drawn on the way. A spin is abandoned when `parent` is cancelled.
class RotationWidget {
public:
    /// Gets the final angle, from 0 up to 360, cut to four decimals.
    using OnRotationEnd = std::function<void(double)>;
    /// Gets the final angle that `OnRotationEnd` will get, and the disc's angle at rest, on the frame on
    /// which the target is drawn: from then on nothing can change them.
    using OnRotationDecided = std::function<void(double finalAngle, double restingRotation)>;

    RotationWidget(stage::Scope& parent, Random& random, stage::NodePtr uiObject, OnRotationEnd onRotationEnd,
                   OnRotationDecided onRotationDecided = {}, RotationConfig config = {});

    /// Abandons a running spin, whose end is then never reported.
    void start(std::span<const double> probabilities);

private:
    void enterFrameListener();

    stage::Scope scope_;
    Random& random_;
    stage::NodePtr uiObject_;
    OnRotationEnd onRotationEnd_;
    OnRotationDecided onRotationDecided_;
    RotationConfig config_;
    std::optional<WheelMotion> motion_;
};

}  // namespace slots
