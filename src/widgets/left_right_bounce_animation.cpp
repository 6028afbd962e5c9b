/*
 * Moves a node 10 units right and back in an endless loop, logging each stage; one round takes two
 * moves and two pauses, 1100 ms in all.
 */
#include "widgets/left_right_bounce_animation.hpp"

#include "services/analytics/logging_service.hpp"
#include "stage/node.hpp"

namespace slots {
namespace {

constexpr double DISTANCE = 10;
constexpr Millis MOVE_TIME = 500ms;
constexpr Millis PAUSE = 50ms;

// Logs the step at its start, after the tween and after the pause. `step` is read again after both
// waits, so its characters must outlive them; the callers pass literals.
stage::Task move(stage::Scope& scope, LoggingService& log, stage::NodePtr node, double x,
                 stage::Easing easing, std::string_view step) {
    log.logAppFlowStep(step);
    co_await scope.tween(node, {.x = x}, MOVE_TIME, {.easing = easing});
    log.logAppFlowStep(fmt::format("{}_transition1", step));
    co_await scope.wait(PAUSE);
    log.logAppFlowStep(fmt::format("{}_timer1", step));
}

}  // namespace

stage::Task leftRightBounceAnimation(stage::Scope& scope, LoggingService& log, stage::NodePtr node,
                                     LeftRightBounce config) {
    log.logAppFlowStep("LEFTRIGHT_BOUNCE_animate");
    // Read once, so both targets stay fixed and the rounds do not add up to a drift.
    const double left = node->x;
    while (true) {
        co_await move(scope, log, node, left + DISTANCE, config.moveRightEasing,
                      "LEFTRIGHT_BOUNCE_moveRight");
        co_await move(scope, log, node, left, config.moveLeftEasing, "LEFTRIGHT_BOUNCE_moveLeft");
    }
}

}  // namespace slots
