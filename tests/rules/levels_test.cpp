/*
 * Builds small level tables by hand and reads levels, progress, statuses and unlocked items from
 * them. Thresholds are lower bounds, so reaching one already counts as the next level. Lists
 * indexed by level stop at their last entry when the level runs past them, until
 * injectGeneratedData extends them.
 */
#include "rules/levels.hpp"

#include <gmock/gmock.h>

#include "rules/status.hpp"

namespace slots {
namespace {

using testing::ElementsAre;

TEST(Levels, AThresholdBelongsToTheNextLevelOrStatus) {
    LevelTables tables;
    tables.levels = {200, 300, 600};
    // At 500, 200 of the 300 points between 300 and 600 are done; 66.66 shows the percentage is
    // cut off, not rounded. Beyond the last threshold it is 101.
    for (const auto& [experience, level, percentage] : std::initializer_list<std::tuple<int, int, double>>{
             {0, 1, 0}, {199, 1, 99.5}, {200, 2, 0}, {500, 3, 66.66}, {600, 4, 101}}) {
        EXPECT_EQ(tables.getLevelForExperience(experience), level);
        EXPECT_DOUBLE_EQ(tables.calculatePercentageToNextLevel(experience), percentage);
    }
    for (const auto& [points, status] : std::initializer_list<std::pair<int, Status>>{
             {99, Status::Bronze}, {100, Status::Silver}, {9999, Status::Gold}, {10000, Status::Platinum}}) {
        EXPECT_EQ(getStatusForPoints({100, 1000, 10000}, points), status);
    }
}

TEST(Levels, UnlockLinesBetsAndMachines) {
    LevelTables tables;
    tables.initialBetSizes = {5, 10};
    tables.availableBetSizesPerLevel = {20, 40, 80};
    tables.maxLinesPerLevel = {1, 3, 5};
    tables.levelNeededToUnlockMachine = {1, 5, 3, 1};

    // Level 1 already gets the first two entries of the per-level list, one more than its own
    // number.
    EXPECT_THAT(tables.getBetsForLevel(1), ElementsAre(5, 10, 20, 40));
    EXPECT_THAT(tables.getBetsForLevel(9), ElementsAre(5, 10, 20, 40, 80));
    EXPECT_EQ(tables.getMaxLinesForLevel(2), 3);
    EXPECT_EQ(tables.getMaxLinesForLevel(9), 5);
    EXPECT_THAT(tables.getMachinesAvailableForLevel(3), ElementsAre(1, 3, 4));
}

TEST(Levels, GeneratedLevelsContinueTheLastStepOnce) {
    LevelTables tables;
    tables.levels = {1000, 2000};
    tables.availableBetSizesPerLevel = {5, 10};
    tables.moneyBonusForLevel = {100, 150};
    injectGeneratedData(tables, 500);
    // The second call must add nothing: the size stays at 2 + 3000.
    injectGeneratedData(tables, 500);

    ASSERT_EQ(tables.levels.size(), 3002);
    EXPECT_EQ(tables.levels[2], 7000);
    EXPECT_EQ(tables.levels[3], 14500);
    EXPECT_EQ(tables.getBetsForLevel(3).back(), 20);
    EXPECT_EQ(tables.getBonusForReachingLevel(5), 250);
    // 3002 thresholds make 3003 levels. The first bonus belongs to level 2 and each later one adds
    // 50: 100 + 3001 * 50 = 150150.
    EXPECT_EQ(tables.getBonusForReachingLevel(tables.getLevelForExperience(tables.maxXpLimit())), 150150);
}

}  // namespace
}  // namespace slots
