/*
 * Taps left and right of the bear in the second stage and checks that bear and bee follow the
 * touched side.
 */
#include "bonus_game_fixture.hpp"

namespace slots::tour {
namespace {

class HoneyGame : public BonusGameTest {};

TEST_F(HoneyGame, TheBearAndTheBeeTurnToTheTouchedSide) {
    open("honey");
    // The side is also the expected xScale, so -1 means a mirrored bear.
    for (const double side : {-1.0, 1.0}) {
        start({.bonusGame1 = {4}, .bonusGame2 = {0}});
        pick(game(), 1);
        waitForSuperBonus(game(), "honey");
        const Point bear = game().find("pick1")->localToContent();
        game().tap(bear + Point{90 * side, 40});
        game().wait(1s);
        EXPECT_EQ(game().find("pick1")->xScale, side);
        EXPECT_NEAR(game().find("angryBee")->x, bear.x + 0.24 * CW * side, 0.01);
        expectPaidOnce({4});
    }
}

}  // namespace
}  // namespace slots::tour
