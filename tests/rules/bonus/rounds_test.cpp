/*
 * Plays garage and strawberries bonus rounds from fixed picks and compares what they collect. A
 * PickRound hands out its values in order and keeps the coefficients won, which a super bonus
 * takes over as its starting list. BoxesRound and KeysRound also write tools and keys into a
 * CustomGarageData that outlives them, so the garage is checked together with the picks.
 */
#include <gmock/gmock.h>

#include "rules/bonus/garage_rounds.hpp"
#include "rules/bonus/strawberries.hpp"

namespace slots {
namespace {

using testing::ElementsAre;

TEST(PickRound, ASaveCollectsNothingAndALossEndsTheRound) {
    PickRound round({4, SAVED_PICK, 9, LOST_PICK, 25});
    EXPECT_EQ(round.take()->coefficient, 4);
    EXPECT_TRUE(round.take()->saved());
    EXPECT_TRUE(round.take()->won());
    EXPECT_TRUE(round.take()->lost());
    // The 25 behind the loss stays untaken: an ended round hands out nothing more, yet it does not
    // count as completed.
    EXPECT_EQ(round.take(), std::nullopt);
    EXPECT_FALSE(round.completed());
    EXPECT_THAT(round.arrayOfCoefficients(), ElementsAre(4, 9));
}

TEST(PickRound, ASaveOnTheLastPickReachesTheSuperBonusWhereZeroLoses) {
    PickRound round({4, SAVED_PICK});
    while (round.take()) {
    }
    EXPECT_TRUE(round.completed());

    PickRound lost = PickRound::superBonus({0}, round.arrayOfCoefficients());
    EXPECT_TRUE(lost.take()->lost());
    EXPECT_THAT(lost.arrayOfCoefficients(), ElementsAre(4));

    // The 4 is carried over and 100 added, so the win is (4 + 100) * 30 = 3120.
    PickRound won = PickRound::superBonus({100}, round.arrayOfCoefficients());
    won.take();
    EXPECT_EQ((BonusGameResult{.arrayOfCoefficients = won.arrayOfCoefficients(), .totalBet = 30}.win()),
              3120);
}

TEST(BoxesRound, SortsToolsByValue) {
    CustomGarageData garage;
    // Each value gets a fresh round on the same garage, so the collections add up. Values outside
    // the three groups leave no trace in them.
    for (int value = 1; value <= 25; ++value) BoxesRound({value}, garage).openBox();
    EXPECT_THAT(garage.collections, ElementsAre(ToolCollection{3, 5 + 6 + 7}, ToolCollection{3, 12 + 13 + 14},
                                                ToolCollection{3, 23 + 24 + 25}));
}

TEST(BoxesRound, TheFifthToolPaysItsKindsSumOnceMore) {
    CustomGarageData garage;
    // One tool short of five. The 25 raises the sum to 96 + 25 = 121, which is paid as an entry of
    // its own and empties the collection, so the later 23 starts it again at one.
    garage.tools(GarageTool::Saw) = {4, 96};
    BoxesRound round({25, 23, LOST_PICK}, garage);
    round.openBox();
    EXPECT_EQ(round.completedTool(), GarageTool::Saw);
    round.payCompletedTool();
    while (round.openBox()) round.payCompletedTool();
    EXPECT_THAT(round.picks().arrayOfCoefficients(), ElementsAre(25, 121, 23));
    EXPECT_EQ(garage.tools(GarageTool::Saw), (ToolCollection{1, 23}));
}

TEST(KeysRound, AllLocksAddAHundredAndTheSuperKeyDropsAValue) {
    struct Case {
        PickValues values;
        int keysFound;
        int superKeyOnLock;
        std::vector<int> coefficients;
        int keysLeft;
    };
    // Twelve keys found count as nine, the price of a super key. Eight do not buy one, so the
    // second case still runs into the -1 on lock 2, while nine get past the -1 on lock 1 and leave
    // no keys.
    const std::vector<Case> cases{{{7, 12, 5, 9, 20}, 12, 0, {7, 12, 5, 9, 20, 100}, 9},
                                  {{7, -1, 12, 5, 9}, 8, 2, {7}, 8},
                                  {{7, 12, 5, 9, -1}, 0, 0, {7, 12, 5, 9}, 0},
                                  {{-1, 5, 5, 5, 5}, 9, 1, {5, 5, 5, 5, 100}, 0},
                                  {{1, 2, 3, 4, 25}, 9, 5, {1, 2, 3, 4, 100}, 0}};
    for (const Case& c : cases) {
        CustomGarageData garage;
        for (int key = 0; key < c.keysFound; ++key) garage.addKey();
        KeysRound round(c.values, garage);
        for (int lock = 1; lock <= 6; ++lock) {
            if (lock == c.superKeyOnLock) round.useSuperKey();
            // A super key that worked has already made this lock's pick; opening the lock as well
            // would use up the next value.
            if (round.picks().picksMade() != lock) round.openLock();
        }
        EXPECT_EQ(round.picks().arrayOfCoefficients(), c.coefficients);
        EXPECT_EQ(garage.totalKeys, c.keysLeft);
    }
}

TEST(StrawberriesBoard, PaysEachMatchingReelFromItsOwnTable) {
    const strawberries::BoardSpin spin =
        strawberries::toBoardSpin({.win = 1, .symbol = 4, .reels = {3, 9, 4}}, 10);
    // Reels 1 and 3 match the symbol; the 700 below is the amount for one of them, not their sum.
    EXPECT_THAT(spin.tilePositions, ElementsAre(3, 8, 3));
    EXPECT_THAT(spin.winningReels, ElementsAre(1, 3));
    EXPECT_EQ(spin.winPerReel, 700);

    const std::vector<StrawberriesSpinRecord> unpaid{{.win = 300, .symbol = 1, .reels = {1, 1, 1}},
                                                     {.win = 0, .symbol = 5, .reels = {5, 5, 5}},
                                                     {.win = 9, .symbol = 11, .reels = {5, 5, 5}}};
    EXPECT_EQ(strawberries::resultOf(unpaid, 10).totalWin, Credits{0});
}

}  // namespace
}  // namespace slots
