#pragma once

#include <array>

#include "base/random.hpp"
#include "rules/bonus/bonus_game_configuration.hpp"
#include "rules/bonus/bonus_game_outcome.hpp"

namespace slots {

/// Each step of the garage's games and of the single-scene games rolls a whole number from 0 to 100. The
/// garage's must beat its step's threshold, and that of the single-scene games only reach it.
inline constexpr int HIGHEST_ROLL = 100;
inline constexpr std::array<int, BONUS_STEPS> GARAGE_THRESHOLDS{20, 35, 50, 65, 80};
inline constexpr std::array<int, BONUS_STEPS> SINGLE_SCENE_THRESHOLDS{10, 35, 50, 65, 80};

/// Decides the bonus game of the request's machine. Throws `std::out_of_range` for a machine without one.
BonusGameOutcome drawBonusGame(const BonusGameConfiguration& configuration, const BonusGameRequest& request,
                               Random& random);

/// Decides the five locks of the garage's keys bonus. A lost lock does not end the list, because the super
/// key may open it.
PickValues drawKeysBonus(const BonusGameConfiguration& configuration, Random& random);

}  // namespace slots
