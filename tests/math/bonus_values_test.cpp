/*
 * Plays long runs of the classic machines and compares what their bonus games paid with the values
 * that the formulas give for the same odds, then checks those formulas by hand on a tiny set of
 * odds. Both sides of the long comparison read one configuration, which is swapped in appData
 * before a player is built. The formulas turn the odds into step values first, and the value of a
 * whole game is made from these.
 */
#include "math/bonus_values.hpp"

#include <gmock/gmock.h>

#include "content/bonus_game_tables.hpp"
#include "content/edition.hpp"
#include "math/bonus_tuning.hpp"
#include "math/classic_player.hpp"
#include "platform/disk_files.hpp"

namespace slots::math {
namespace {

using namespace classic;

class BonusValues : public testing::Test {
protected:
    std::filesystem::path data = platform::defaultResourceFolder() / "data";
    ApplicationData appData = loadApplicationData(data, loadEdition(data, "tarvik"));
    ClassicTables tables = loadClassicTables(data);
};

// The search trusts these values, so each is held against what the game's own draws and rounds pay.
TEST_F(BonusValues, AreWhatTheGamesPayAsTheyArePlayed) {
    constexpr std::int64_t SPINS = 1'500'000;
    constexpr int FIVE_PICKS = 1;
    constexpr int FOUR_PICKS_AND_A_SAVE = 2;
    constexpr int FIVE_PICKS_AND_A_SAVE = 5;
    constexpr int YUMMY_FRUITS = 16;
    for (const bool kaldor : {false, true}) {
        // The swap has to come before the player is built, and kaldorMode below has to agree with
        // it. The reference odds points into appData, so the formulas see the tables that the
        // player was given.
        appData.bonusGameConfiguration = loadBonusGameConfiguration(data, kaldor);
        const BonusGameConfiguration& odds = appData.bonusGameConfiguration;
        for (const auto& [machine, maxBet] : {std::pair{FIVE_PICKS, false},
                                              {FOUR_PICKS_AND_A_SAVE, false},
                                              {FOUR_PICKS_AND_A_SAVE, true},
                                              {FIVE_PICKS_AND_A_SAVE, true},
                                              {YUMMY_FRUITS, false},
                                              {MY_GARAGE_MACHINE, false}}) {
            // A fresh generator for each case keeps its result the same when cases are added,
            // removed or reordered.
            Random random(5);
            ClassicPlayer player(appData, tables,
                                 {.machineNum = machine, .kaldorMode = kaldor, .maxBet = maxBet}, random);
            for (std::int64_t spin = 0; spin < SPINS; ++spin) player.playRound();
            const FeatureCounts& counts = player.counts();
            const double games = static_cast<double>(counts.bonusGames);
            const double keys = static_cast<double>(counts.keysBonuses);
            const BonusMachineConfiguration& game = odds.machines.at(machine);
            const StepValues steps = stepValues(odds);
            // The garage has two kinds of bonus, so its value is a sum, with the keys weighted by
            // the share of super keys that this run really drew.
            double expected = 0;
            if (machine == MY_GARAGE_MACHINE)
                expected =
                    games * boxesValue(steps) +
                    keys * keysValue(steps, static_cast<double>(counts.keysBonusesWithSuperKey) / keys);
            else
                expected = games * (machine == YUMMY_FRUITS ? singleSceneGameValue(steps)
                                                            : pickGameValue(odds, steps, game, maxBet));
            // Wins divided by one total bet give a number of bets, the unit of the formulas. A run
            // without bonus games gives 0 / 0, which fails the check instead of passing it.
            const double paid = counts.wins.toDouble() / player.totalBet().toDouble();
            EXPECT_NEAR(paid / expected, 1, 0.05) << "machine " << machine << ", Kaldor " << kaldor
                                                  << ", max bet " << maxBet << ", " << games << " games";
        }
    }
}

TEST_F(BonusValues, TheSaveIsWorthTheRestOfTheGameAfterTheFirstFailure) {
    BonusGameConfiguration odds{.probabilityOfFailureForGame1DependingOnStep = {0, 0, 0.5, 0, 0},
                                .probabilityOfFailureForGame2 = 0.5,
                                .bonusGame2Winnings = 100};
    for (int step = 0; step < BONUS_STEPS; ++step)
        odds.probabilityOfPayoutInPercentsDependingOnPayout.at(step) = {0, 100};
    const BonusMachineConfiguration saved{.amountOfElementsInGame1 = 4,
                                          .oneMoreSaveIfGainedUsingMaxPossibleBet = true};
    // Steps 2 to 5 pay 2 each; the third fails one time in two, and ends the game without the save.
    const StepValues steps = stepValues(odds);
    // 2 + 0.5 * 56 = 30: the second step is sure, and half the games go on to three more wins and
    // the super bonus, worth 0.5 * 100.
    EXPECT_DOUBLE_EQ(pickGameValue(odds, steps, saved, false), 2 + 0.5 * (2 + 2 + 2 + 50));
    // The save adds 0.5 * 54 = 27, for 57 in all: a failed third step pays nothing itself, but the
    // last two steps and the super bonus still follow.
    EXPECT_DOUBLE_EQ(pickGameValue(odds, steps, saved, true), 2 + 0.5 * 56 + 0.5 * (2 + 2 + 50));
    // The chances to pass the five steps are 91, 66, 51, 36 and 21 in 101, and each step passed
    // pays 2, so the sum is about 3.83. The 0.5 of the third step plays no part here.
    EXPECT_DOUBLE_EQ(singleSceneGameValue(steps), 2 *
                                                      (91 + 91 * 66 / 101.0 + 91 * 66 * 51 / 101.0 / 101 +
                                                       91 * 66 * 51 * 36 / 101.0 / 101 / 101 +
                                                       91 * 66 * 51 * 36 * 21 / 101.0 / 101 / 101 / 101) /
                                                      101);
}

}  // namespace
}  // namespace slots::math
