/*
 * Runs the video payout on the real parameters of many machines, since each has its own wilds,
 * scatters and pay table. Most tests put five symbols on line one through check, which compares
 * the single expected win in full. The others call evaluate directly for scatters, the jackpot,
 * the number of played lines and the special symbol. Symbol ids mean different things from machine
 * to machine, so a case cannot be moved to another machine unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/video/video_machines.hpp"

namespace slots::video {
namespace {

// Builds a new service and an empty result per call, so no case can see what an earlier one left
// behind.
PayoutResult evaluate(std::string_view machine, const Matrix& grid, const PayoutTerms& terms) {
    PayoutResult result;
    PayoutService(paramsOf(machine).payTable, STRAIGHT_LINES)
        .getPayoutForMatrixAndAmountOfLines(grid, terms, result);
    return result;
}

struct LineCase {
    std::string_view machine;
    LineSymbols line;
    /// With a wild multiplier of 2.
    int total = 0;
    // 0 stands for a line that pays nothing; total and length then stay at 0 as well.
    int symbol = 0;
    int length = 0;
    bool wildUsed = false;
};

void check(const std::vector<LineCase>& cases, bool freeSpin) {
    for (const LineCase& expected : cases) {
        SCOPED_TRACE(std::string(expected.machine) + testing::PrintToString(expected.line));
        const PayoutResult result =
            evaluate(expected.machine, onLineOne(expected.line), {.wildMultiplier = 2, .freeSpin = freeSpin});
        EXPECT_EQ(result.totalPayout, expected.total);
        // A wrong count leaves check at once, which keeps the access to payouts[0] below within
        // bounds but also skips the remaining cases.
        ASSERT_EQ(result.payouts.size(), expected.symbol == 0 ? 0U : 1U);
        if (result.payouts.empty()) continue;
        EXPECT_EQ(result.payouts[0].symbol, expected.symbol);
        EXPECT_EQ(result.payouts[0].elements, ReelSet::run(1, expected.length));
        EXPECT_EQ(result.payouts[0].wildUsed, expected.wildUsed);
        EXPECT_EQ(result.payouts[0].lineDetails, (LineDetails{expected.line, 1}));
    }
}

TEST(VideoPayoutTest, ALinePaysItsBestRunFromReelOne) {
    // Runs start at reel one and end at the first symbol that does not fit: 1, 1, 7, 1, 1 is a run
    // of two and pays nothing, while two 10s do pay. Four 1s after a 2 do not count, unlike in the
    // classic game, where a run may start from the right.
    check({{"asia", {13, 13, 13, 13, 13}, 9000, 13, 5},
           {"asia", {1, 1, 13, 1, 7}, 50, 1, 4, true},
           {"asia", {1, 1, 1, 7, 13}, 5, 1, 3},
           {"asia", {1, 1, 7, 1, 1}},
           {"asia", {10, 10, 7, 10, 10}, 2, 10, 2},
           {"asia", {2, 1, 1, 1, 1}},
           {"asia", {12, 3, 3, 3, 3}},
           {"halloween", {13, 13, 13, 13, 13}},
           {"bears", {1, 1, 1, 1, 1}, 5000, 1, 5},
           {"bears", {1, 1, 8, 1, 1}},
           {"dr_spins", {7, 6, 6, 6, 6}},
           {"dr_spins", {7, 7, 7, 2, 3}, 200, 7, 3, true},
           {"flame_devil", {6, 6, 6, 2, 3}, 100, 6, 3},
           {"vizezede", {14, 14, 14, 8, 8}, 1500, 8, 5, true},
           {"vizezede", {10, 1, 1, 1, 1}}},
          false);
}

TEST(VideoPayoutTest, TheRunIsChosenBeforeTheWildMultiplierAndTheLowerIdKeepsATie) {
    // The choice goes by the value before the multiplier. Three 9s at 100 therefore stay ahead of
    // the four 5s they could form as wilds, even with a multiplier of 2 still to come.
    check({{"amazons", {9, 9, 9, 5, 1}, 100, 9, 3},
           {"asia", {13, 13, 5, 1, 2}, 20, 5, 3, true},
           {"asia", {13, 13, 13, 7, 7}, 500, 7, 5, true},
           {"black_dragon", {9, 9, 9, 9, 8}, 2000, 8, 5, true}},
          false);
}

TEST(VideoPayoutTest, WildsAlonePayOnlyWhereTheTableSaysSo) {
    // Five wilds pay nothing in blood_lady but 10000 in black_dragon, where even a single 9 pays.
    // In blood_lady the wilds can still lengthen a run of another symbol.
    check({{"blood_lady", {10, 10, 10, 10, 10}},
           {"blood_lady", {10, 10, 1, 2, 3}, 10, 1, 3, true},
           {"blood_lady", {10, 6, 2, 3, 4}, 10, 6, 2, true},
           {"circus", {13, 12, 11, 13, 12}},
           {"vastmire", {10, 10, 1, 1, 2}, 50, 1, 4, true},
           {"black_dragon", {9, 1, 2, 3, 4}, 4, 9, 1, true},
           {"black_dragon", {9, 9, 9, 9, 9}, 10000, 9, 5, true},
           {"black_dragon", {10, 9, 9, 9, 9}}},
          false);
}

TEST(VideoPayoutTest, OfThreeWildsTheHighestInTheRunMultiplies) {
    // In the third case the 13 is on reel 5, outside the run of three, so the 12 is the wild that
    // multiplies.
    check({{"circus", {12, 3, 13, 3, 7}, 75, 3, 4, true},
           {"circus", {11, 11, 5, 5, 5}, 125, 5, 5, true},
           {"circus", {2, 12, 2, 1, 13}, 10, 2, 3, true},
           {"diamonds", {10, 7, 7, 1, 1}, 40, 7, 3, true}},
          false);
}

TEST(VideoPayoutTest, SomeWildsActOnlyOnFreeSpins) {
    check({{"amazons", {10, 10, 10, 10, 10}},
           {"amazons", {9, 9, 9, 7, 1}, 400, 7, 4, true},
           {"dravel", {11, 6, 6, 2, 3}}},
          false);
    // The same amazons line pays 400 on a normal spin and 200 here, so its wild 9 multiplies only
    // outside free spins. The 10 is the reverse case: it replaces other symbols only on free
    // spins.
    check({{"amazons", {10, 10, 10, 10, 10}, 1000, 7, 5, true},
           {"amazons", {9, 9, 9, 7, 1}, 200, 7, 4, true},
           {"king_arthur", {11, 11, 11, 1, 1}},
           {"dravel", {11, 6, 6, 2, 3}, 50, 6, 3, true}},
          true);
}

TEST(VideoPayoutTest, ScattersPayByTheirCountTimesTheLinesPlayed) {
    struct Case {
        std::string_view machine;
        int symbol, count, reported, totalBets;
    };
    // Six scatters in asia are reported as six and pay nothing, while seven in bears are reported
    // as five and pay as such.
    for (const Case& expected : std::vector<Case>{{"asia", 12, 1, 1, 0},
                                                  {"asia", 12, 2, 2, 2},
                                                  {"asia", 12, 6, 6, 0},
                                                  {"dragon_jewel", 12, 4, 4, 75},
                                                  {"bears", 8, 2, 2, 0},
                                                  {"bears", 8, 7, 5, 50},
                                                  {"vastmire", 10, 3, 3, 20}}) {
        SCOPED_TRACE(std::string(expected.machine) + std::to_string(expected.count));
        // The wild multiplier of 3 must leave no trace: the total is just the two lines times the
        // table value.
        const PayoutResult result = evaluate(expected.machine, scattered(expected.symbol, expected.count),
                                             {.amountOfLines = 2, .wildMultiplier = 3});
        EXPECT_EQ(result.scatterSymbols, expected.reported);
        EXPECT_EQ(result.totalPayout, 2 * expected.totalBets);
    }
    // Five different symbols all count as scatters here and are added together.
    EXPECT_EQ(evaluate("vizezede", onLineOne({10, 11, 12, 13, 15}), {}).scatterSymbols, 5);
}

TEST(VideoPayoutTest, TheJackpotNeedsItsOwnSymbolAllAlongLineOne) {
    EXPECT_TRUE(evaluate("asia", onLineOne({13, 13, 13, 13, 13}), {}).jackpot);
    EXPECT_TRUE(evaluate("circus", onLineOne({10, 10, 10, 10, 10}), {}).jackpot);
    // Five 13s off line one are no jackpot, even with all three lines played, and neither is a 10
    // standing in for the fifth 9 below.
    EXPECT_FALSE(evaluate("asia", scattered(13, 5), {.amountOfLines = 3}).jackpot);
    EXPECT_FALSE(evaluate("vastmire", onLineOne({9, 9, 9, 9, 10}), {}).jackpot);
}

TEST(VideoPayoutTest, OnlyPlayedLinesPay) {
    // The five 1s lie on line three, so they pay once that line is played. STRAIGHT_LINES has
    // three lines, which makes 4 as invalid as 0.
    EXPECT_EQ(evaluate("asia", scattered(1, 5), {.amountOfLines = 2}).totalPayout, 0);
    EXPECT_EQ(evaluate("asia", scattered(1, 5), {.amountOfLines = 3}).totalPayout, 100);
    EXPECT_THROW(evaluate("asia", NOTHING, {.amountOfLines = 4}), std::invalid_argument);
    EXPECT_THROW(evaluate("asia", NOTHING, {.amountOfLines = 0}), std::invalid_argument);
}

TEST(VideoPayoutTest, TheSpecialSymbolFillsItsReelsAndPaysApartOnEveryLine) {
    // Symbol 6 stands on reels 2 and 4. Line one first pays its ordinary run 5, 5, 10 with the
    // wild; then 6 fills both reels and pays once on each of the three lines, although the reels
    // are not adjacent and reel one is not among them.
    const Matrix grid({1, 6, 2, 3, 4}, {5, 5, 10, 2, 1}, {2, 3, 4, 6, 7});
    const PayoutResult result =
        evaluate("vastmire", grid, {.amountOfLines = 3, .wildMultiplier = 2, .specialElement = 6});
    EXPECT_EQ(result.totalPayout, 10);
    EXPECT_EQ(result.bonusPayout, 5);
    ASSERT_EQ(result.payouts.size(), 4U);
    EXPECT_FALSE(result.payouts[0].expanded);
    EXPECT_TRUE(result.payouts[1].expanded);
    EXPECT_THAT(result.payouts[1].elements.list(), testing::ElementsAre(2, 4));
    // The line is shown as it looks after the filling: 5, 5, 10, 2, 1 has become 5, 6, 10, 6, 1.
    EXPECT_EQ(result.payouts[1].lineDetails, (LineDetails{{5, 6, 10, 6, 1}, 1}));

    // Two reels are too few for a low symbol, and the wild does not make a third.
    const PayoutResult tooFew = evaluate("vastmire", grid, {.amountOfLines = 3, .specialElement = 1});
    EXPECT_EQ(tooFew.bonusPayout, 0);
    EXPECT_EQ(tooFew.payouts.size(), 1U);
    // Without a special symbol there is no bonus payout at all, which is not the same as the 0
    // above.
    EXPECT_EQ(evaluate("vastmire", grid, {}).bonusPayout, std::nullopt);
}

}  // namespace
}  // namespace slots::video
