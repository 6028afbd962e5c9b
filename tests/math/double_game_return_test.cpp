#include <gmock/gmock.h>

#include "content/application_data.hpp"
#include "content/edition.hpp"
#include "math/double_command.hpp"
#include "platform/disk_files.hpp"
#include "rules/double_game/cards.hpp"

namespace slots::math {
namespace {

std::vector<DealChances> uniformDeals(const DoubleGameProbabilities& table) {
    return DoubleGameService(table).dealChances();
}

TEST(DoubleGameReturn, PicksOnTheDealersCardsThatPayAndTakesOnTheRest) {
    DoubleGameProbabilities table;
    table.fill({0, 0, 1});
    table.front() = {1, 0, 0};
    // Only a 2 is worth a pick: the best play is 13/14 taken at once, or a doubling and the same again.
    DoubleGameReturn played = exactReturn(uniformDeals(table));
    EXPECT_DOUBLE_EQ(*played.bestPlay, 13.0 / 12);
    EXPECT_THAT(played.gambleOn, testing::ElementsAre(2));
    EXPECT_DOUBLE_EQ(played.randomPick, 2.0 / 14);

    // A pick that gives back a little less than the win is still worth it while the game is worth more than
    // the win: here 1.1, so 0.99 is, and 0.9 is not.
    table.at(5) = {0.5, 0.01, 0.49};
    table.at(6) = {0.45, 0.09, 0.46};
    table.at(7) = {0.4, 0.1, 0.5};
    played = exactReturn(uniformDeals(table));
    EXPECT_THAT(played.gambleOn, testing::ElementsAre(2, 7, 8));
    EXPECT_DOUBLE_EQ(*played.bestPlay, 1.1);

    // Nothing to lose anywhere: playing on pays without bound.
    table.fill({0.5, 0.5, 0});
    EXPECT_FALSE(exactReturn(uniformDeals(table)).bestPlay);
}

class ShippedDoubleGame : public testing::Test {
protected:
    Statistics play(const DoubleGameOdds& odds, const std::vector<int>& gambleOn, bool onePick) const {
        return simulate(
            [&](Random& random) {
                return std::make_unique<DoubleGamePlayer>(odds, gambleOn, onePick, random);
            },
            {.spins = 4'000'000, .seed = 3, .threads = 2});
    }

    std::filesystem::path data = platform::defaultResourceFolder() / "data";
    ApplicationData appData = loadApplicationData(data, loadEdition(data, "tarvik"));
};

TEST_F(ShippedDoubleGame, NoWayOfPlayingBeatsItAndAPickRarelyTies) {
    const DoubleGameProbabilities& table = appData.doubleGameProbabilities;
    for (std::size_t dealer = 0; dealer < table.size(); ++dealer)
        EXPECT_NEAR(table[dealer][0] + table[dealer][1] + table[dealer][2], 1, 1e-9) << dealer + 2;
    EXPECT_EQ(table.back()[0], 0);
    EXPECT_EQ(table.front()[2], 0);
    // Nothing lies below a 2, so a pick against it must nearly always draw.
    EXPECT_LE(table.front()[0], 0.03);
    // A deck ties about one pick in 13; a pick that ties much more often looks rigged.
    for (std::size_t dealer = 1; dealer + 1 < table.size(); ++dealer)
        EXPECT_LE(table[dealer][1], 0.15) << dealer + 2;

    const DoubleGameReturn exact = exactReturn(uniformDeals(table));
    ASSERT_TRUE(exact.bestPlay);
    EXPECT_LE(*exact.bestPlay, 1.005);
    EXPECT_GE(exact.randomPick, 0.90);
    EXPECT_LE(exact.randomPick, 0.97);
}

TEST_F(ShippedDoubleGame, PlayedAsTheGameDealsItReturnsWhatTheCalculationSays) {
    for (const bool kaldor : {false, true}) {
        const auto odds = makeDoubleGameOdds(kaldor, appData.doubleGameProbabilities);
        const DoubleGameReturn exact = exactReturn(odds->dealChances());
        const Statistics best = play(*odds, exact.gambleOn, false);
        const Statistics once = play(*odds, {}, true);
        EXPECT_NEAR(best.payback, 100 * *exact.bestPlay, 4 * best.error) << kaldor;
        EXPECT_NEAR(once.payback, 100 * exact.randomPick, 4 * once.error) << kaldor;
        EXPECT_GT(best.error, 0);
    }
}

}  // namespace
}  // namespace slots::math
