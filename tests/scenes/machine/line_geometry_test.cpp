/*
 * Checks by exact coordinates the figures drawn for a winning line and for a previewed one, each
 * line given as one row per reel.
 */
#include "scenes/machine/common/line_geometry.hpp"

#include <gtest/gtest.h>

namespace slots {
namespace {

using Paths = std::vector<std::vector<Point>>;

TEST(LineGeometry, FramesMeetAtTheirNearestCornersAndOtherCellsAtTheirCentres) {
    // Reels 2 to 4 are framed. The step from row 2 to row 1 joins corners, (279, 117) to (282,
    // 112), while equal rows join at mid-height, y 152.
    const LineFigure figure = winningLineFigure({1, 2, 2, 1, 3}, ReelSet::run(2, 4));
    EXPECT_EQ(figure.frames,
              (std::vector<Box>{{130, 117, 203, 187}, {206, 117, 279, 187}, {282, 42, 355, 112}}));
    EXPECT_EQ(figure.paths, (Paths{{{51, 77}, {89, 77}},
                                   {{89, 77}, {130, 117}},
                                   {{203, 152}, {206, 152}},
                                   {{279, 117}, {282, 112}},
                                   {{355, 112}, {393, 227}},
                                   {{393, 227}, {431, 227}}}));
    EXPECT_EQ(figure.dots, (std::vector<Point>{{89, 77}}));
}

TEST(LineGeometry, ThePreviewHasItsOwnRowPitch) {
    // Rows 1, 2 and 3 lie at y 84, 152 and 220, which is 68 apart against 75 in the winning
    // figure.
    EXPECT_EQ(playingLineFigure({1, 2, 3, 2, 1}).paths,
              (Paths{{{51, 84}, {86, 84}, {162, 152}, {238, 220}, {314, 152}, {390, 84}, {431, 84}}}));
}

}  // namespace
}  // namespace slots
