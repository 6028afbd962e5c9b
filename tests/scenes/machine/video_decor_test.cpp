/*
 * Checks the timed decoration of three video machines on the scene's own clock. Each test opens
 * its machine, then uses timeUntil to measure how long a sprite or node takes to change, so the
 * expected values are milliseconds. The measurements follow one another, and each starts where the
 * one before it ended.
 */
#include "video_fixture.hpp"

namespace slots::tour::video_play {
namespace {

using VideoDecorTest = VideoMachineTest;

TEST_F(VideoDecorTest, PulsedScattersKeepTheirFrameAndStayFramedAfterTheStage) {
    open("bears");
    spin(game(), Matrix({8, 4, 7, 2, 5}, {2, 5, 8, 4, 6}, {1, 6, 7, 1, 8}));
    game().waitForNode("scatterFrame");
    const ReelSymbol& scatter = machine().reels.at(1, 1);
    game().wait(500ms);
    EXPECT_FALSE(scatter.animationActive()) << "between the two bursts";
    EXPECT_NEAR(timeUntil([&] { return scatter.animationActive(); }), 150, SLACK);
    EXPECT_FALSE(cell(1, 1).isPlaying());
    game().wait(1s);
    EXPECT_TRUE(game().sees("scatterFrame"));
}

TEST_F(VideoDecorTest, TheMoonRunsThroughItsPhasesAndStartsAgain) {
    open("snow_fox");
    EXPECT_NEAR(timeUntil([&] { return game().sees("moon2"); }), 30000, 600);
    EXPECT_NEAR(timeUntil([&] { return !game().sees("moon1"); }), 10000, SLACK);
    // Some 40 s have passed here, 30 and then 10, so this lands near 325 s, when the first phase
    // shows again.
    game().wait(285s);
    EXPECT_TRUE(game().sees("moon1"));
    EXPECT_FALSE(game().sees("moon8"));
}

TEST_F(VideoDecorTest, ACrowRestsAfterEveryPass) {
    open("lucky_witch");
    const stage::Sprite& crow = *game().find("crow")->asSprite();
    for (int pass = 0; pass < 5; ++pass) {
        game().waitUntil([&] { return !crow.isPlaying(); });
        EXPECT_EQ(crow.frameNumber(), 1);
        EXPECT_LE(timeUntil([&] { return crow.isPlaying(); }), 5000 + SLACK);
    }
}

}  // namespace
}  // namespace slots::tour::video_play
