#pragma once

#include "stage/scope.hpp"

namespace slots {

/// Swings the node's size around its present one by `scaleDelta`, once per `timeForAnimation`, until `scope`
/// is cancelled. `scope` is the one that runs the task.
stage::Task increaseDecreaseAnimation(stage::Scope& scope, stage::NodePtr node, Millis timeForAnimation,
                                      double scaleDelta);

}  // namespace slots
