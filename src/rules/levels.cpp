/*
 * Turns total experience into a level, and the level into what it unlocks, by lookups in the
 * shared tables. Generated rows go onto the end of those same lists, so they must be added before
 * the first lookup that should see them.
 */
#include "rules/levels.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace slots {
namespace {

constexpr double BEYOND_LAST_LEVEL_PERCENTAGE = 101;

Credits lastStep(const std::vector<Credits>& list) {
    return list.back() - list[list.size() - 2];
}

}  // namespace

// Counts the level ends at or below the experience, so reaching an end exactly opens the next
// level: with ends 100 and 250, 99 gives level 1, 100 gives 2 and 250 gives 3.
int LevelTables::getLevelForExperience(Credits experience) const {
    return static_cast<int>(std::ranges::upper_bound(levels, experience) - levels.begin()) + 1;
}

int LevelTables::getMaxLinesForLevel(int level) const {
    return level >= std::ssize(maxLinesPerLevel) ? maxLinesPerLevel.back() : maxLinesPerLevel.at(level - 1);
}

std::vector<Credits> LevelTables::getBetsForLevel(int level) const {
    const auto unlocked = std::min<std::ptrdiff_t>(level + 1, std::ssize(availableBetSizesPerLevel));
    std::vector<Credits> bets = initialBetSizes;
    bets.insert(bets.end(), availableBetSizesPerLevel.begin(), availableBetSizesPerLevel.begin() + unlocked);
    return bets;
}

std::vector<int> LevelTables::getMachinesAvailableForLevel(int level) const {
    std::vector<int> machines;
    for (int number = 1; number <= std::ssize(levelNeededToUnlockMachine); ++number) {
        if (levelNeededToUnlockMachine[number - 1] <= level) machines.push_back(number);
    }
    return machines;
}

// Reaching level L finishes level L - 1, whose bonus is at index L - 2; `at` throws for level 1.
Credits LevelTables::getBonusForReachingLevel(int level) const {
    return moneyBonusForLevel.at(level - 2);
}

double LevelTables::calculatePercentageToNextLevel(Credits experience) const {
    const int level = getLevelForExperience(experience);
    if (level > std::ssize(levels)) return BEYOND_LAST_LEVEL_PERCENTAGE;
    const Credits previous = level > 1 ? levels[level - 2] : Credits{};
    const Credits span = levels[level - 1] - previous;
    return std::floor(10000 * (experience - previous).toDouble() / span.toDouble()) / 100;
}

void injectGeneratedData(LevelTables& tables, int betsPerLevel) {
    auto& levels = tables.levels;
    auto& bonuses = tables.moneyBonusForLevel;
    auto& bets = tables.availableBetSizesPerLevel;
    // The flag is set even when the lists are too short to extend.
    if (std::exchange(tables.alreadyInjected, true) || bonuses.size() < 2 || bets.size() < 2) return;

    const Credits bonusStep = lastStep(bonuses);
    const Credits betStep = lastStep(bets);
    for (int added = 0; added < GENERATED_LEVELS; ++added) {
        // Must come before the bet is appended: with a last bet of 10, a step of 5 and 100 bets
        // per level, the new levels last 1000, then 1500.
        levels.push_back(levels.back() + bets.back() * betsPerLevel);
        bonuses.push_back(bonuses.back() + bonusStep);
        bets.push_back(bets.back() + betStep);
    }
}

}  // namespace slots
