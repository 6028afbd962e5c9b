#pragma once

#include "base/random.hpp"
#include "rules/bonus/bonus_game_configuration.hpp"
#include "rules/bonus/bonus_game_outcome.hpp"

namespace slots {

/// Decides the bonus game of the request's machine. Throws `std::out_of_range` for a machine without one.
BonusGameOutcome drawBonusGame(const BonusGameConfiguration& configuration, const BonusGameRequest& request,
                               Random& random);

/// Decides the five locks of the garage's keys bonus. A lost lock does not end the list, because the super
/// key may open it.
PickValues drawKeysBonus(const BonusGameConfiguration& configuration, Random& random);

}  // namespace slots
