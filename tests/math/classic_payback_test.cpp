/*
 * Checks the return of the classic machines in two ways: by an exact sum over the symbols that a
 * line can show, and by simulated play. The fixture loads the shipped data, and a test may change
 * appData before it calls play, whose players are built from that changed copy. Simulated figures
 * are compared within a multiple of their own error, so the length of a run decides how sharp a
 * check is. The bonus tables are also checked directly, without play.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/bonus_game_tables.hpp"
#include "content/edition.hpp"
#include "math/classic_player.hpp"
#include "platform/disk_files.hpp"

namespace slots::math {
namespace {

using namespace classic;

/// By row and symbol, both from 0: the chance of that cell, given that no symbol repeats on a reel.
std::array<SymbolProbabilities, ROWS> cellChances(const SymbolProbabilities& p) {
    // The array starts at zero because it gathers the chance of every ordered triple that puts a
    // symbol in a given row.
    std::array<SymbolProbabilities, ROWS> chances{};
    for (int a = 0; a < SYMBOL_COUNT; ++a)
        for (int b = 0; b < SYMBOL_COUNT; ++b)
            for (int c = 0; c < SYMBOL_COUNT; ++c) {
                if (a == b || a == c || b == c) continue;
                // The rows are drawn in turn, and each draw shares out the weight of the symbols
                // already taken. With ten symbols at 0.1 a triple has 0.1 * 0.1 / 0.9 * 0.1 / 0.8,
                // about 0.00139, and the 720 triples add up to 1.
                const double chance = p[a] * p[b] / (1 - p[a]) * p[c] / (1 - p[a] - p[b]);
                chances[0][a] += chance;
                chances[1][b] += chance;
                chances[2][c] += chance;
            }
    return chances;
}

/// The exact return of the line wins in percent, over all that a line can show.
double linePayback(const ClassicTables& tables, const std::vector<PayLine>& lines) {
    const auto chances = cellChances(tables.symbolProbabilities.standard.noCharm);
    const PayoutService service(tables.payTable, lines);
    double sum = 0;
    // Each number spells one line, a digit for each reel with the first reel in the last digit:
    // 12345 gives the symbols 6, 5, 4, 3, 2. The bound must equal SYMBOL_COUNT to the power of
    // REELS, or lines are left out or counted twice.
    for (int digits = 0; digits < 100'000; ++digits) {
        LineSymbols symbols{};
        for (int reel = 0, rest = digits; reel < REELS; ++reel, rest /= SYMBOL_COUNT)
            symbols[reel] = rest % SYMBOL_COUNT + 1;
        const std::optional<LinePayout> win = service.getPayoutForLine(symbols);
        if (!win) continue;
        // The payout depends on the symbols alone, but their chance depends on the rows that the
        // line crosses. Reels are independent, so the chances multiply; rows and symbols count
        // from 1 in the data and from 0 in the table.
        for (const PayLine& line : lines) {
            double chance = 1;
            for (int reel = 0; reel < REELS; ++reel) chance *= chances[line[reel] - 1][symbols[reel] - 1];
            sum += chance * win->payout;
        }
    }
    // The sum is what all lines pay together for one unit on each, so it is divided by the number
    // of lines.
    return 100 * sum / static_cast<double>(lines.size());
}

class ClassicPayback : public testing::Test {
protected:
    Statistics play(const ClassicSetup& setup, const SimulationOptions& options) const {
        return simulate(
            [&](Random& random) { return std::make_unique<ClassicPlayer>(appData, tables, setup, random); },
            options);
    }

    std::filesystem::path data = platform::defaultResourceFolder() / "data";
    ApplicationData appData = loadApplicationData(data, loadEdition(data, "tarvik"));
    ClassicTables tables = loadClassicTables(data);
};

TEST_F(ClassicPayback, TheLinesReturnWhatTheWeightsSay) {
    ASSERT_EQ(appData.lines.size(), 25U);
    const double exact = linePayback(tables, appData.lines);
    // This pins the shipped weights, pay table and lines: a change to any of them that moves the
    // return by more than 0.05 points fails here.
    EXPECT_NEAR(exact, 49.6, 0.05);

    // Without free spins, and with a first pick that is sure to fail, the simulated return is left
    // with the line wins that the exact sum covers.
    appData.amountOfFreeSpinsForScatterSymbols = {};
    appData.bonusGameConfiguration.probabilityOfFailureForGame1DependingOnStep.fill(1);
    const Statistics played = play({.machineNum = 1}, {.spins = 2'000'000, .threads = 2});
    EXPECT_NEAR(played.payback, exact, 3 * played.error);
    // Keeps the check above sharp: a noisy run would have a wide tolerance and agree with almost
    // anything. Here it stays below 0.6 points.
    EXPECT_LT(played.error, 0.2);
}

TEST_F(ClassicPayback, EachKindOfGameReturns86To98AndAHalfPercentAtEitherBet) {
    constexpr int FOUR_PICKS_AND_A_SAVE = 2;
    constexpr int FIVE_PICKS_AND_A_SAVE = 5;
    constexpr int YUMMY_FRUITS = 16;
    for (const bool kaldor : {false, true}) {
        appData.bonusGameConfiguration = loadBonusGameConfiguration(data, kaldor);
        for (const int machine : {FOUR_PICKS_AND_A_SAVE, FIVE_PICKS_AND_A_SAVE, STRAWBERRIES_MACHINE,
                                  MY_GARAGE_MACHINE, YUMMY_FRUITS}) {
            for (const bool maxBet : {false, true}) {
                // The maximum bet is played just on the machines whose bonus game gains a save
                // from it.
                if (maxBet && !appData.bonusGameConfiguration.machines.at(machine)
                                   .oneMoreSaveIfGainedUsingMaxPossibleBet)
                    continue;
                const Statistics played =
                    play({.machineNum = machine, .kaldorMode = kaldor, .maxBet = maxBet},
                         {.spins = 1'000'000, .threads = 2});
                const std::string way =
                    fmt::format("machine {}, Kaldor {}, max bet {}", machine, kaldor, maxBet);
                // The band is widened by two errors at both ends, so with an error of 0.5 a return
                // from 85 to 99.5 passes.
                EXPECT_GE(played.payback, 86 - 2 * played.error) << way;
                EXPECT_LE(played.payback, 98.5 + 2 * played.error) << way;
            }
        }
    }
}

TEST_F(ClassicPayback, TheBonusGamesPayWhatTheirPaytablesPromise) {
    for (const bool kaldor : {false, true}) {
        const BonusGameConfiguration odds = loadBonusGameConfiguration(data, kaldor);
        EXPECT_EQ(odds.bonusGame2Winnings, 100);
        // "up to 200" of the total bet: the single-scene games pay the highest win of every step at most.
        int most = 0;
        // The entry at index i is the chance of a win of i + 1, so the search from the back yields
        // the highest win that can happen. For {50, 50, 0} base() stands at index 2, which gives
        // 2; a step without a positive chance gives 0.
        for (const std::vector<double>& step : odds.probabilityOfPayoutInPercentsDependingOnPayout)
            most += static_cast<int>(
                std::find_if(step.rbegin(), step.rend(), [](double chance) { return chance > 0; }).base() -
                step.begin());
        EXPECT_GE(most, 200) << kaldor;
        // The super bonus is reached in at least 5 % of the five-pick games at the lowest bet, and won one
        // time in 10; on the Kaldor odds, whose bonus games come more than twice as often, 1 % and 1 in 20.
        double reached = 1;
        // The super bonus needs every step to succeed. Five failures of 0.4 would leave 0.6 to the
        // fifth power, about 0.078, and five of 0.6 about 0.0102, just enough for the Kaldor
        // floor.
        for (const double failure : odds.probabilityOfFailureForGame1DependingOnStep) reached *= 1 - failure;
        EXPECT_GE(reached, kaldor ? 0.01 : 0.05) << kaldor;
        EXPECT_GE(1 - odds.probabilityOfFailureForGame2, kaldor ? 0.05 : 0.1) << kaldor;
    }
}

TEST_F(ClassicPayback, TheSeedDecidesTheFiguresAndTheThreadsDoNot) {
    const ClassicSetup garage{.machineNum = MY_GARAGE_MACHINE};
    const Statistics alone = play(garage, {.spins = 510'000, .seed = 7, .threads = 1});
    EXPECT_EQ(play(garage, {.spins = 510'000, .seed = 7, .threads = 3}), alone);
    // Without this check, a simulation that ignored the seed would pass the one above.
    EXPECT_NE(play(garage, {.spins = 510'000, .seed = 8, .threads = 3}), alone);
}

}  // namespace
}  // namespace slots::math
