#pragma once

#include "stage/scope.hpp"

namespace slots {

class LoggingService;

struct LeftRightBounce {
    stage::Easing moveRightEasing = stage::Easing::linear;
    stage::Easing moveLeftEasing = stage::Easing::linear;
};

/// Bobs the node to the right and back without end. `scope` is the one that runs the task.
stage::Task leftRightBounceAnimation(stage::Scope& scope, LoggingService& log, stage::NodePtr node,
                                     LeftRightBounce config);

}  // namespace slots
