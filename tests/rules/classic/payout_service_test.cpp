/*
 * Tests the classic payout with the pay table from the data files and five lines, each given as
 * one row number per reel. Single lines are judged first, then whole grids, where line wins, the
 * jackpot and the bonus and scatter counts come together. The random test ties both paths: what
 * evaluate finds on a grid must equal what getPayoutForLine finds line by line.
 */
#include <gmock/gmock.h>

#include "content/classic_tables.hpp"
#include "platform/disk_files.hpp"

namespace slots::classic {
namespace {

constexpr int W = WILD_SYMBOL;

class ClassicPayout : public testing::Test {
protected:
    ClassicTables tables = loadClassicTables(platform::defaultResourceFolder() / "data");
    std::vector<PayLine> lines{
        {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 3, 2, 1, 1}};
    // Must stay below the tables and the lines: members are initialised in the order of their
    // declaration, and this one reads both.
    PayoutService service{tables.payTable, lines};
};

TEST_F(ClassicPayout, ALinePaysItsBestRunFromEitherEnd) {
    const auto win = [](int symbol, int payout, int first, int last) {
        return LinePayout{.symbol = symbol, .payout = payout, .elements = ReelSet::run(first, last)};
    };
    // A run must touch one end, so three 5s in the middle pay nothing. The highest payout wins:
    // three wilds alone are worth 100, but standing in for 5 they make a run of five at 200. A
    // wild does not complete a row of 1s.
    const std::vector<std::pair<LineSymbols, std::optional<LinePayout>>> cases{
        {{9, 9, 9, 9, 9}, win(9, 10, 1, 5)},  {{5, 5, 5, 6, 5}, win(5, 20, 1, 3)},
        {{7, 5, 5, 5, 5}, win(5, 50, 2, 5)},  {{7, 6, 5, 5, 5}, win(5, 20, 3, 5)},
        {{W, W, W, 5, 5}, win(5, 200, 1, 5)}, {{4, W, W, W, 7}, win(4, 100, 1, 4)},
        {{W, W, W, 6, 6}, win(W, 100, 1, 3)},  // A tie goes to the earlier entry.
        {{7, 5, 5, 5, 6}, std::nullopt},      {{1, 1, W, 1, 1}, std::nullopt},
        {{2, 2, 2, 2, 2}, std::nullopt},      {{10, 10, W, 10, 10}, std::nullopt}};
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(service.getPayoutForLine(line), expected) << testing::PrintToString(line);
}

TEST_F(ClassicPayout, OnlyLineOneMakesTheJackpotButBonusAndScatterCountAnywhere) {
    const PayoutResult jackpot = service.getPayoutForMatrixAndAmountOfLines(
        Matrix({10, 10, 2, 10, 2}, {1, 1, 1, 1, 1}, {9, 9, 9, 9, 9}), 1);
    EXPECT_TRUE(jackpot.jackpot);
    EXPECT_EQ(jackpot.totalPayout, 5000);
    EXPECT_EQ(jackpot.scatterSymbols, 3);
    EXPECT_EQ(jackpot.bonusSymbols, 2);

    const PayoutResult onLineTwo = service.getPayoutForMatrixAndAmountOfLines(
        Matrix({1, 1, 1, 1, 1}, {4, 5, 6, 7, 8}, {9, 9, 9, 9, 9}), 3);
    EXPECT_FALSE(onLineTwo.jackpot);
    EXPECT_EQ(onLineTwo.totalPayout, 5010);
}

TEST_F(ClassicPayout, AGridPaysWhatItsPlayedLinesPayOneByOne) {
    Random random(1);
    const ShuffleService shuffle(1, tables.symbolProbabilities.standard.withCharm.back());
    // Reused for all spins, so payouts left over from an earlier grid would show up as a
    // difference.
    PayoutResult result;
    for (int spin = 0; spin < 5000; ++spin) {
        const Matrix matrix = shuffle.getShuffleOutput(random);
        const int played = random.between(1, 5);
        std::vector<LinePayout> expected;
        for (int number = 1; number <= played; ++number) {
            const LineSymbols symbols = symbolsOnLine(matrix, lines[number - 1]);
            // Lines without a win get no entry, and the rest stay in line order.
            if (const auto win = service.getPayoutForLine(symbols))
                expected.emplace_back(*win).lineDetails = {symbols, number};
        }
        service.evaluate(matrix, played, result);
        ASSERT_EQ(result.payouts, expected);
    }
}

TEST_F(ClassicPayout, RefusesLinesThatDoNotExist) {
    EXPECT_THROW(service.getPayoutForMatrixAndAmountOfLines({}, 0), std::out_of_range);
    EXPECT_THROW(service.getPayoutForMatrixAndAmountOfLines({}, 6), std::out_of_range);
}

}  // namespace
}  // namespace slots::classic
