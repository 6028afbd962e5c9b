#include "widgets/left_right_bounce_animation.hpp"

#include "stage/node.hpp"

namespace slots {
namespace {

constexpr double DISTANCE = 10;
constexpr Millis MOVE_TIME = 500ms;
constexpr Millis PAUSE = 50ms;

}  // namespace

stage::Task leftRightBounceAnimation(stage::Scope& scope, stage::NodePtr node, LeftRightBounce config) {
    const double left = node->x;
    while (true) {
        co_await scope.tween(node, {.x = left + DISTANCE}, MOVE_TIME, {.easing = config.moveRightEasing});
        co_await scope.wait(PAUSE);
        co_await scope.tween(node, {.x = left}, MOVE_TIME, {.easing = config.moveLeftEasing});
        co_await scope.wait(PAUSE);
    }
}

}  // namespace slots
