#pragma once

#include <array>
#include <map>
#include <vector>

namespace slots {

/// A pick game has at most this many steps, each with its own odds.
inline constexpr int BONUS_STEPS = 5;

enum class SpecialBonus { None, Strawberries, MyGarage, YummyFruits, Brazil2014 };

/// The lists are indexed by element id, from 1.
struct StrawberriesConfiguration {
    std::vector<double> probabilitiesForElementsOnReels{};
    /// For the first spin; the exit gains on the others after every spin.
    std::vector<double> probabilitiesForRunningElement{};
    std::vector<int> payoutsForElements{};
    double probabilityOfExitIncreasesEverySpinBy = 0;
};

struct BonusMachineConfiguration {
    SpecialBonus specialBonus = SpecialBonus::None;
    /// The picks before the super bonus. A shorter game leaves out the first steps.
    int amountOfElementsInGame1 = BONUS_STEPS;
    bool oneMoreSaveIfGainedUsingMaxPossibleBet = false;
    StrawberriesConfiguration strawberries{};
};

/// The odds of an edition's classic bonus games.
struct BonusGameConfiguration {
    std::array<double, BONUS_STEPS> probabilityOfFailureForGame1DependingOnStep{};
    /// For each step, entry k (from 1) is the chance in percent that the pick pays k total bets.
    std::array<std::vector<double>, BONUS_STEPS> probabilityOfPayoutInPercentsDependingOnPayout{};
    double probabilityOfFailureForGame2 = 0;
    int bonusGame2Winnings = 0;
    /// By machine number.
    std::map<int, BonusMachineConfiguration> machines{};
};

}  // namespace slots
