/*
 * Samples a running scale animation at its turning points.
 */
#include "widgets/increase_decrease_animation.hpp"

#include <gtest/gtest.h>

#include "stage/group.hpp"
#include "tour/harness.hpp"

namespace slots {
namespace {

TEST(IncreaseDecreaseAnimation, SwingsAroundTheSizeThatItFound) {
    tour::Harness game({.blankScenes = {"scenes.lobby"}});
    stage::Scope scope(game.app().stage);
    const auto node = std::make_shared<stage::Group>();
    node->setScale(2);
    scope.run(increaseDecreaseAnimation(scope, node, 1500ms, 0.05));
    // A quarter of the period leads to the first peak, each further half to the opposite one. The
    // 0.05 is added to the scale of 2, not multiplied by it.
    game.wait(375ms);
    for (const double turningPoint : {2.05, 1.95, 2.05}) {
        EXPECT_NEAR(node->xScale, turningPoint, 0.005);
        game.wait(750ms);
    }
}

}  // namespace
}  // namespace slots
