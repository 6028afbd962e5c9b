/*
 * Draws bonus games and compares the picks with what the odds allow. The fixture loads the game's
 * real tables and replaces the payout odds, so that a pick's value tells its step. Tests reach
 * certain results by setting odds to 0 or 1 or by choosing the seed, and otherwise play many games
 * and check what holds for each. Picks of -1 end a game, and 0 marks a failure that was saved.
 */
#include "rules/bonus/bonus_draw.hpp"

#include <gmock/gmock.h>

#include "content/bonus_game_tables.hpp"
#include "platform/disk_files.hpp"
#include "rules/bonus/strawberries.hpp"

namespace slots {
namespace {

constexpr int KOLOBOK = 1;
constexpr int MINER = 5;
constexpr int STRAWBERRIES = 6;
constexpr int ESKIMOS = 14;
constexpr int MY_GARAGE = 15;
constexpr int YUMMY_FRUITS = 16;
constexpr int BRAZIL = 17;

/// The game's own machines, with odds under which step k always pays k.
class BonusDraw : public testing::Test {
protected:
    BonusDraw() {
        configuration.probabilityOfPayoutInPercentsDependingOnPayout = {
            {{100}, {0, 100}, {0, 0, 100}, {0, 0, 0, 100}, {0, 0, 0, 0, 100}}};
    }

    BonusGameOutcome draw(const BonusGameRequest& request) {
        return drawBonusGame(configuration, request, random);
    }

    BonusGameConfiguration configuration =
        loadBonusGameConfiguration(platform::defaultResourceFolder() / "data", false);
    // A fixed seed, so the tests that play many games see the same ones on each run.
    Random random{1};
};

TEST_F(BonusDraw, TheGeneralGameRunsUntilAPickFailsUnsaved) {
    struct Case {
        BonusGameRequest request;
        std::array<double, BONUS_STEPS> failures;
        double superBonusFailure;
        BonusGameOutcome expected;
    };
    // Failure odds of 0 and 1 leave nothing to chance. ESKIMOS starts at step 2, so the failure
    // set for step 1 has no effect. On MINER the maximum bet saves one failure: with steps 2 and 4
    // failing, the list is 1, 0, 3, -1. A failure saved on the last step still leads to the second
    // game. A lucky draw ignores the failure odds of both games.
    const std::vector<Case> cases{
        {{.machineNum = KOLOBOK}, {}, 0, {{1, 2, 3, 4, 5}, {100}}},
        {{.machineNum = ESKIMOS}, {1, 0, 0, 0, 0}, 1, {{2, 3, 4, 5}, {0}}},
        {{.machineNum = KOLOBOK, .gainedUsingMaxBet = true}, {0, 1, 0, 0, 0}, 0, {{1, -1}}},
        {{.machineNum = MINER}, {0, 1, 0, 0, 0}, 0, {{1, -1}}},
        {{.machineNum = MINER, .gainedUsingMaxBet = true}, {0, 1, 0, 1, 0}, 0, {{1, 0, 3, -1}}},
        {{.machineNum = MINER, .gainedUsingMaxBet = true}, {0, 0, 0, 0, 1}, 0, {{1, 2, 3, 4, 0}, {100}}},
        {{.machineNum = KOLOBOK, .lucky = true}, {1, 1, 1, 1, 1}, 1, {{1, 2, 3, 4, 5}, {100}}}};
    for (const Case& c : cases) {
        configuration.probabilityOfFailureForGame1DependingOnStep = c.failures;
        configuration.probabilityOfFailureForGame2 = c.superBonusFailure;
        EXPECT_EQ(describe(draw(c.request)), describe(c.expected));
    }
    EXPECT_THROW(draw({.machineNum = 18}), std::out_of_range);
}

TEST_F(BonusDraw, TheLuckySpinHasFixedLists) {
    // The garage's full list has no closing -1, while the other two end with one.
    EXPECT_EQ(draw({.machineNum = MY_GARAGE, .lucky = true}).bonusGame1, (PickValues{23, 18, 13, 15, 6}));
    EXPECT_EQ(draw({.machineNum = BRAZIL, .lucky = true}).bonusGame1, (PickValues{23, 18, 13, 15, 6, -1}));
    EXPECT_EQ(draw({.machineNum = YUMMY_FRUITS, .lucky = true}).bonusGame1,
              (PickValues{23, 18, 13, 15, 6, 3, 1, -1}));
}

TEST_F(BonusDraw, ARollOnTheThresholdStopsTheGarageButNotTheShootOut) {
    // Tries seeds until one gives the wanted first roll, then returns a fresh generator, so the
    // draw meets that roll first. This holds as long as the draw uses its first roll for the
    // decision under test.
    const auto firstRollOf = [](int wanted) {
        std::uint64_t seed = 0;
        while (Random(seed).between(0, 100) != wanted) ++seed;
        return Random(seed);
    };
    // The garage loses on 20 and goes on from 21. BRAZIL loses on 9 and already goes on at 10.
    for (const auto& [machine, lastLosingRoll] : {std::pair{MY_GARAGE, 20}, std::pair{BRAZIL, 9}}) {
        random = firstRollOf(lastLosingRoll);
        EXPECT_EQ(draw({.machineNum = machine}).bonusGame1, PickValues{LOST_PICK});
        random = firstRollOf(lastLosingRoll + 1);
        EXPECT_GT(draw({.machineNum = machine}).bonusGame1.front(), 0);
    }
}

TEST_F(BonusDraw, TheSpecialGamesBringEveryShapeOfListAndNoOther) {
    std::set<PickValues> boxes;
    std::set<PickValues> shots;
    std::set<PickValues> locks;
    // The number of games has to be large enough for the rarest list to turn up, since the sets
    // are compared whole.
    for (int game = 0; game < 5000; ++game) {
        boxes.insert(draw({.machineNum = MY_GARAGE}).bonusGame1);
        shots.insert(draw({.machineNum = BRAZIL}).bonusGame1);
        locks.insert(drawKeysBonus(configuration, random));
    }
    EXPECT_EQ(boxes, (std::set<PickValues>{
                         {-1}, {1, -1}, {1, 2, -1}, {1, 2, 3, -1}, {1, 2, 3, 4, -1}, {1, 2, 3, 4, 5}}));
    // Shots count down to 1 and close with -1 even after five hits, unlike the boxes.
    EXPECT_EQ(shots, (std::set<PickValues>{
                         {-1}, {1, -1}, {2, 1, -1}, {3, 2, 1, -1}, {4, 3, 2, 1, -1}, {5, 4, 3, 2, 1, -1}}));
    // Two outcomes for each of five locks make 2^5 = 32 lists.
    EXPECT_THAT(locks, testing::AllOf(testing::SizeIs(32), testing::Each(testing::SizeIs(5))));
}

TEST_F(BonusDraw, StrawberriesEndOnTheLastLifeAndTheBoardPaysWhatWasDrawn) {
    for (int game = 0; game < 300; ++game) {
        const int symbols = 3 + game % 3;
        const auto spins =
            draw({.machineNum = STRAWBERRIES, .totalBet = 7, .bonusSymbols = symbols}).strawberriesSpins;
        // Three, four or five symbols give one, two or three lives.
        int lives = symbols - 2;
        Credits drawn;
        for (const StrawberriesSpinRecord& spin : spins) {
            // Fails if a spin follows the one that took the last life.
            ASSERT_GT(lives, 0);
            ASSERT_EQ(spin.livesCountBeforeThisSpin, lives);
            if (spin.symbol == strawberries::EXIT_ELEMENT) --lives;
            drawn += spin.win;
        }
        ASSERT_EQ(lives, 0);
        ASSERT_EQ(strawberries::resultOf(spins, 7).win(), drawn);
    }
}

TEST_F(BonusDraw, TheStrawberriesExitGrowsAfterEverySpin) {
    StrawberriesConfiguration& tables = configuration.machines.at(STRAWBERRIES).strawberries;
    // The fifth place holds the whole weight, so reels and running element both stop on 5.
    tables.probabilitiesForElementsOnReels =
        tables.probabilitiesForRunningElement = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    // Raises the exit's chance from 0 to certainty after one spin. The first spin therefore wins
    // 1500 on a bet of 10, and the second lands on the exit, 11, and takes the one life.
    tables.probabilityOfExitIncreasesEverySpinBy = 1;
    EXPECT_EQ(draw({.machineNum = STRAWBERRIES, .totalBet = 10}).strawberriesSpins,
              (std::vector<StrawberriesSpinRecord>{{1500, 5, 1, {5, 5, 5}}, {0, 11, 1, {5, 5, 5}}}));
}

}  // namespace
}  // namespace slots
