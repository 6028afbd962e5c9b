#pragma once

#include "rules/bonus/bonus_game_configuration.hpp"

/// What one classic bonus game is worth on average, in total bets, worked out from its odds. None of them
/// depends on the bet, but for the save that the highest bet earns.
namespace slots::math {

/// For each step: the mean of its percentage table, and the part of it that the garage's tools carry.
struct StepValues {
    std::array<double, BONUS_STEPS> mean{};
    std::array<double, BONUS_STEPS> tools{};
};

StepValues stepValues(const BonusGameConfiguration& configuration);

/// The pick-until-fail game with its super bonus.
double pickGameValue(const BonusGameConfiguration& configuration, const StepValues& steps,
                     const BonusMachineConfiguration& machine, bool gainedUsingMaxBet);

/// The game of "yummy_fruits" and "brazil_2014".
double singleSceneGameValue(const StepValues& steps);

/// The boxes bonus of "my_garage", over a long time: every tool is paid once more when its kind is complete.
double boxesValue(const StepValues& steps);

/// The keys bonus of "my_garage", for a player who keeps the super key for the last lock and has it at the
/// start of this share of the games.
double keysValue(const StepValues& steps, double superKeyShare);

}  // namespace slots::math
