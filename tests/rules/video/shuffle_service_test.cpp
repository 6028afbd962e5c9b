/*
 * Checks the video shuffle by drawing many grids and looking at what turns up. Small tables with
 * three or five symbols make the expected shares easy to work out by hand. Repeats, exclusions,
 * the highest symbol and the weighting are set per service, the last three separately for each
 * reel.
 */
#include <gtest/gtest.h>

#include "rules/video/video_machines.hpp"

namespace slots::video {
namespace {

constexpr int DRAWS = 40'000;

// Starts from the same seed on each call, so the shares do not depend on the order of the checks.
// At 40,000 draws the standard error is at most 0.0025, well inside the tolerance of 0.01.
double shareOnTopRow(const ShuffleService& shuffle, int reel, int symbol) {
    Random random(1);
    int seen = 0;
    for (int draw = 0; draw < DRAWS; ++draw)
        seen += shuffle.getShuffleOutput(random).getElement(1, reel) == symbol;
    return static_cast<double>(seen) / DRAWS;
}

TEST(VideoShuffleTest, AReelShowsASymbolOnceUnlessRepeatsAreAllowed) {
    const std::vector<double> chances{0.7, 0.2, 0.1};
    Random random(1);
    for (const bool repeats : {false, true}) {
        const ShuffleService shuffle(
            chances, {.maximumElementToReturnPerReel = {3, 3, 3, 3, 3}, .ignoreForbiddenElements = repeats});
        bool alwaysOnceEach = true;
        for (int draw = 0; draw < 200; ++draw) {
            const Matrix grid = shuffle.getShuffleOutput(random);
            // Three symbols on three rows: without repeats each must stand once on every reel.
            // With repeats, a single uneven grid in 200 is enough to clear the flag.
            for (int symbol = 1; symbol <= 3; ++symbol)
                alwaysOnceEach &= grid.getAmountOfElements(symbol) == REELS;
        }
        EXPECT_EQ(alwaysOnceEach, !repeats);
    }
}

TEST(VideoShuffleTest, EachReelHasItsOwnExclusionsCeilingAndWeighting) {
    const ShuffleService shuffle(std::vector{0.2, 0.2, 0.2, 0.2, 0.2},
                                 {.elementsToExcludePerReel = {{{2}, {}, {5}, {}, {1, 2, 3, 4, 5}}},
                                  .maximumElementToReturnPerReel = {5, 4, 4, 5, 5},
                                  .weightingForElementOnReel = {0, -0.1, 0, 0.3, 0},
                                  .weightedElementPerReel = {0, 1, 0, 2, 0}});
    EXPECT_EQ(shareOnTopRow(shuffle, 1, 2), 0);
    // Without symbol 2, four equal chances remain: 0.2 / 0.8 = 0.25.
    EXPECT_NEAR(shareOnTopRow(shuffle, 1, 5), 0.25, 0.01);
    EXPECT_EQ(shareOnTopRow(shuffle, 2, 5), 0);
    // Also an even share of four, so the weighting of -0.1 does not show here, while the +0.3 on
    // reel 4 lifts symbol 2 from 0.2 to 0.5.
    EXPECT_NEAR(shareOnTopRow(shuffle, 2, 1), 0.25, 0.01);
    EXPECT_NEAR(shareOnTopRow(shuffle, 4, 2), 0.5, 0.01);
    // Symbol 5 is forbidden twice on reel 3, and the second time costs the ceiling its whole share.
    EXPECT_EQ(shareOnTopRow(shuffle, 3, 4), 0);
    EXPECT_NEAR(shareOnTopRow(shuffle, 3, 3), 1.0 / 3, 0.01);
    // With everything forbidden the ceiling remains.
    EXPECT_EQ(shareOnTopRow(shuffle, 5, 5), 1);
}

TEST(VideoShuffleTest, AListThatDoesNotSumToOneIsRefused) {
    // The constructor itself throws, before anything is drawn.
    EXPECT_THROW(ShuffleService(std::vector{0.5, 0.4}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace slots::video
