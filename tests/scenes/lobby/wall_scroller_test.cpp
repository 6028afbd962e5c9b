/*
 * Feeds touches and frames to the wall scroller by hand and checks the cursor position it reports.
 * A touch has to leave a dead zone before it moves the wall; on release the wall glides on or
 * springs back, one step per advance call. Finger and cursor run in opposite directions.
 */
#include "scenes/lobby/wall_scroller.hpp"

#include <gtest/gtest.h>

namespace slots::lobby {
namespace {

struct WallScrollerTest : testing::Test {
    /// Begins a touch at 0 and leaves the dead zone at 20 or -20.
    void grab(double direction) {
        wall.touchBegan(0, now);
        moveTo(20 * direction);
    }
    // Adds the delay to the shared clock before the move, since the velocity of a flick comes from
    // distance over time.
    void moveTo(double x, Millis after = 10ms) { wall.touchMoved(x, 0, now += after); }
    void run(int frames) {
        while (frames-- > 0) wall.advance();
    }

    Millis now{};
    double cursor = 0;
    // Declared after cursor because its callback writes there. The wall starts in the middle, at
    // 240.
    WallScroller wall{CW / 2, [this](double position) { cursor = position; }};
};

TEST_F(WallScrollerTest, ATouchIsATapUntilItLeavesTheDeadZoneWithoutAJump) {
    wall.touchBegan(0, now);
    moveTo(9.9);
    EXPECT_FALSE(wall.cursorMoved());
    moveTo(30);
    EXPECT_TRUE(wall.cursorMoved());
    // Crossing the dead zone only takes hold of the wall. Later moves count from there, so 30 to
    // 45 shifts the cursor by 15 to 225.
    EXPECT_EQ(cursor, 240);
    moveTo(45);
    EXPECT_EQ(cursor, 225);
}

TEST_F(WallScrollerTest, AFlickGlidesAtMost295UnitsAndANewTouchStopsIt) {
    grab(-1);
    // One unit in 0.1 ms is far above the speed limit, so the glide starts at the cap of 10.
    moveTo(-21, 0.1ms);
    wall.touchEnded();
    run(1);
    EXPECT_NEAR(cursor, 241 + 10 * 59 / 60.0, 1e-9);
    run(59);
    // The steps shrink evenly: 10 x (59 + 58 + ... + 0) / 60 = 295.
    EXPECT_NEAR(cursor, 241 + 295, 1e-9);

    grab(1);
    moveTo(60);
    wall.touchEnded();
    wall.touchBegan(0, now);
    run(30);
    EXPECT_NEAR(cursor, 241 + 295 - 40, 1e-9);
}

TEST_F(WallScrollerTest, AStepOverZeroTimeKeepsThePreviousVelocity) {
    grab(1);
    moveTo(22);
    // Without elapsed time there is no new velocity, so the 2 units per 10 ms of the move before
    // it stay in force and glide 2 x 29.5 = 59.
    moveTo(25, 0ms);
    wall.touchEnded();
    run(100);
    EXPECT_NEAR(cursor, 235 - 2 * 29.5, 1e-9);
}

TEST_F(WallScrollerTest, TheBorderZoneResistsAndSpringsBackInFortyEqualSteps) {
    grab(1);
    moveTo(20 + 312);
    ASSERT_NEAR(cursor, WallScroller::X_MIN + 24, 1e-9);
    moveTo(20 + 322);
    // Ten more units of finger travel move the wall by only 0.5.
    ASSERT_NEAR(cursor, WallScroller::X_MIN + 23.5, 1e-9);

    wall.touchEnded();
    for (int frame = 1; frame <= 40; ++frame) {
        run(1);
        ASSERT_NEAR(cursor, WallScroller::X_MIN + 23.5 + 24.5 * frame / 40, 1e-9);
    }
    run(10);
    // An exact comparison: the spring has to end on the border itself, without the rounding left
    // by 40 steps of 0.6125.
    EXPECT_EQ(wall.cursorXPosition(), WallScroller::LEFT_END);
}

TEST_F(WallScrollerTest, AGlideStopsAtTheEndAndBouncesBack) {
    grab(-1);
    moveTo(-220);
    wall.touchEnded();
    double farthest = cursor;
    // The bounce is over by the last frame, so the farthest point is recorded along the way.
    for (int frame = 0; frame < 70; ++frame) {
        run(1);
        farthest = std::max(farthest, cursor);
    }
    EXPECT_DOUBLE_EQ(farthest, WallScroller::X_MAX);
    EXPECT_EQ(wall.cursorXPosition(), WallScroller::RIGHT_END);
}

}  // namespace
}  // namespace slots::lobby
