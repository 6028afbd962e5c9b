#pragma once

#include <vector>

#include "base/credits.hpp"

namespace slots {

/// What experience earns. Levels and machine numbers count from 1: level L is at index L - 1 of each list.
struct LevelTables {
    /// The total experience at which each level ends; ascending and never empty.
    std::vector<Credits> levels;
    /// What finishing each level pays.
    std::vector<Credits> moneyBonusForLevel;
    /// Bets per line that every level may use.
    std::vector<Credits> initialBetSizes;
    /// Level L may also use the first L + 1 of these.
    std::vector<Credits> availableBetSizesPerLevel;
    /// Never empty; later levels use its last entry.
    std::vector<int> maxLinesPerLevel;
    /// The running edition's list, by machine number.
    std::vector<int> levelNeededToUnlockMachine;
    bool alreadyInjected = false;

    int getLevelForExperience(Credits experience) const;
    int getMaxLinesForLevel(int level) const;
    /// The last is the largest bet per line.
    std::vector<Credits> getBetsForLevel(int level) const;
    /// Machine numbers, ascending.
    std::vector<int> getMachinesAvailableForLevel(int level) const;
    /// What a spin that takes the player to `level` (2 or more) pays.
    Credits getBonusForReachingLevel(int level) const;
    /// The most experience that a player can keep.
    Credits maxXpLimit() const { return levels.back(); }

    /// How much of the current level is done, in percent cut to two decimals; 101 beyond the last level.
    double calculatePercentageToNextLevel(Credits experience) const;
};

inline constexpr int GENERATED_LEVELS = 3000;

/// Appends the generated levels, once. Each lasts `betsPerLevel` times the bet size before it; bonuses and
/// bet sizes go on growing by their last step. Tables with a single level have no step and stay as they are.
void injectGeneratedData(LevelTables& tables, int betsPerLevel);

}  // namespace slots
