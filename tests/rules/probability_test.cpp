/*
 * Tests two ways to draw an entry from a list of chances and the function that shifts chance
 * between entries. Both draws count entries from 1 and skip those with no chance, but they differ
 * at a boundary: discreteValueAt stays in the entry whose running sum equals the draw, elementAt
 * moves on.
 */
#include "rules/probability.hpp"

#include <gmock/gmock.h>

namespace slots {
namespace {

using testing::DoubleNear;
using testing::Pointwise;
using List = std::vector<double>;

TEST(DiscreteDraw, ADrawEqualToTheRunningSumIsInside) {
    EXPECT_EQ(discreteValueAt(List{0.5, 0.5}, 0.5), 1);
    EXPECT_EQ(discreteValueAt(List{0.5, 0.5}, 0.5000001), 2);
}

TEST(DiscreteDraw, NeverGivesAnEntryWithoutAChance) {
    EXPECT_EQ(discreteValueAt(List{0, 0.4, 0.5, 0}, 0), 2);
    // The chances sum to 0.9, so 0.95 is left over and goes to entry 3, the last that has a
    // chance.
    EXPECT_EQ(discreteValueAt(List{0, 0.4, 0.5, 0}, 0.95), 3);
}

TEST(FeatureDraw, ADrawEqualToTheRunningSumBelongsToTheNextEntry) {
    const struct {
        List chances;
        double draw;
        int element;
    } cases[]{
        {{0.5, 0.5}, 0.5, 2},
        {{0.5, 0.3, 0.2}, 0.5, 2},
        {{0.5, 0.3, 0.2}, 0.85, 3},
        {{0.5, 0.3, 0.2}, 0, 1},
        {{0, 0.4, 0.6, 0}, 0, 2},
        // What rounding leaves over goes to the last entry that can be drawn.
        {{0.3, 0.3, 0.3999999, 0}, 0.9999999999, 3},
    };
    for (const auto& [chances, draw, element] : cases) EXPECT_EQ(elementAt(chances, draw), element) << draw;
}

TEST(Redistribution, MovesOneEntryAndScalesTheOthers) {
    const List list{0.5, 0.3, 0.2};
    // Entry 3 grows from 0.2 to 0.4, and the others shrink by 0.6 / 0.8 = 0.75, which keeps their
    // ratio. Larger shifts stop at 1 or 0.
    EXPECT_THAT(redistributeProbabilities(list, 3, 0.2),
                Pointwise(DoubleNear(1e-12), List{0.375, 0.225, 0.4}));
    EXPECT_THAT(redistributeProbabilities(list, 3, 0.9), Pointwise(DoubleNear(1e-12), List{0, 0, 1}));
    EXPECT_THAT(redistributeProbabilities(list, 3, -0.9),
                Pointwise(DoubleNear(1e-12), List{0.625, 0.375, 0}));
    EXPECT_EQ(redistributeProbabilities(List{0, 1}, 2, 0.1), (List{0, 1}));
}

TEST(Redistribution, RefusesListsThatDoNotSumToOne) {
    EXPECT_THROW(redistributeProbabilities(List{0.5, 0.4}, 1, 0.1), std::invalid_argument);
    // This list does sum to one, but no other entry has a chance that could be scaled up to take
    // the 0.1.
    EXPECT_THROW(redistributeProbabilities(List{0, 1}, 2, -0.1), std::invalid_argument);
}

}  // namespace
}  // namespace slots
