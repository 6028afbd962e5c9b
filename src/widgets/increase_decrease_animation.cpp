#include "widgets/increase_decrease_animation.hpp"

#include "stage/node.hpp"

namespace slots {

stage::Task increaseDecreaseAnimation(stage::Scope& scope, stage::NodePtr node, Millis timeForAnimation,
                                      double scaleDelta) {
    const double originalXScale = node->xScale;
    const double originalYScale = node->yScale;
    // The first swing starts from the middle, so it has half the way to go.
    for (Millis time = timeForAnimation / 4;; time = timeForAnimation / 2, scaleDelta = -scaleDelta) {
        const stage::TweenTarget size{.xScale = originalXScale + scaleDelta,
                                      .yScale = originalYScale + scaleDelta};
        co_await scope.tween(node, size, time);
    }
}

}  // namespace slots
