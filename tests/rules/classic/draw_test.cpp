/*
 * Checks the classic draw in three steps: which probability table a machine, charm and mode
 * select, how a number picks a symbol from a table, and how the shuffle fills a grid. The first
 * step reads the real data files, while the others use small hand-made tables with a known
 * outcome. A fixed seed keeps the shuffles repeatable.
 */
#include <gmock/gmock.h>

#include "content/classic_tables.hpp"
#include "platform/disk_files.hpp"

namespace slots::classic {
namespace {

TEST(ClassicDraw, TheTableFollowsMachineCharmAndMode) {
    const SymbolTables tables =
        loadClassicTables(platform::defaultResourceFolder() / "data").symbolProbabilities;
    struct Case {
        bool kaldor;
        int machine;
        std::optional<Charm> charm;
        double bonusChance;
    };
    for (const Case& c : {Case{false, 1, {}, 0.0297}, Case{false, 1, Charm::Type0, 0.0317},
                          Case{false, 6, Charm::Type2, 0.0367}, Case{false, 15, {}, 0.0225},
                          Case{false, 15, Charm::Type3, 0.038}, Case{true, 1, Charm::Type3, 0.0407},
                          Case{true, 6, Charm::Type2, 0.0387}, Case{true, 15, {}, 0.0295}})
        EXPECT_EQ(ProbabilityService(tables, c.kaldor)
                      .getElementProbabilities(c.machine, c.charm)[BONUS_SYMBOL - 1],
                  c.bonusChance);
}

TEST(ClassicDraw, ASymbolWithoutAChanceNeverComes) {
    const SymbolProbabilities chances{0, 0.25, 0, 0.25, 0, 0, 0, 0, 0, 0};
    // Entry 1 has no chance, so even a draw of 0 skips to 2. At 0.25 entry 2 is used up and 4
    // follows. 0.6 lies beyond the total of 0.5 and falls to the last symbol with a chance.
    EXPECT_EQ(symbolAt(chances, 0), 2);
    EXPECT_EQ(symbolAt(chances, 0.25), 4);
    EXPECT_EQ(symbolAt(chances, 0.6), 4);
}

// With only three symbols to draw from, every reel must show each of them once.
TEST(ClassicDraw, NoSymbolRepeatsOnAReelAndTheGarageNeverStartsBothBonuses) {
    const SymbolProbabilities chances{0, 0.9, 0, 0.09, 0, 0, 0, 0, 0, 0.01};
    Random random(1);
    for (int spin = 0; spin < 100; ++spin) {
        const Matrix plain = ShuffleService(1, chances).getShuffleOutput(random);
        for (const int symbol : {BONUS_SYMBOL, KEY_SYMBOL, SCATTER_SYMBOL})
            ASSERT_EQ(plain.getAmountOfElements(symbol), REELS);

        const Matrix garage = ShuffleService(MY_GARAGE_MACHINE, chances).getShuffleOutput(random);
        // The bonus symbol 2 is on this grid, so each key 4 gives way to an 8.
        ASSERT_EQ(garage.getAmountOfElements(KEY_SYMBOL), 0);
        ASSERT_EQ(garage.getAmountOfElements(8), REELS);
    }
    // With symbol 1 in place of the bonus symbol, the keys stay.
    const SymbolProbabilities noBonus{0.9, 0, 0, 0.09, 0, 0, 0, 0, 0, 0.01};
    EXPECT_EQ(
        ShuffleService(MY_GARAGE_MACHINE, noBonus).getShuffleOutput(random).getAmountOfElements(KEY_SYMBOL),
        REELS);
}

}  // namespace
}  // namespace slots::classic
