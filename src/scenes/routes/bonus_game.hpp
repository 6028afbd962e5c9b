#pragma once

#include <vector>

#include "base/credits.hpp"
#include "rules/bonus/bonus_game_outcome.hpp"
#include "services/packs/pack.hpp"
#include "stage/route.hpp"

namespace slots {

/// A bonus scene credits nothing. It goes back to `CLASSIC_MACHINE_SCENE`, which must stay alive meanwhile,
/// with a `bonusGameResult`.
struct BonusGameParams {
    Pack pack{};
    BonusGameOutcome outcome{};
    Credits totalBet{};
    bool gainedUsingMaxBet = false;
    /// What the first game has won, on the way to its super bonus.
    std::vector<int> arrayOfCoefficients{};
};

/// The scene's name is the machine's `classic.bonusGameScene`.
using BonusGameRoute = stage::Route<BonusGameParams>;

/// Its five locks are `outcome.bonusGame1`.
inline constexpr BonusGameRoute KEYS_BONUS_SCENE{"scenes.bonus_games.my_garage.keysBonus"};

}  // namespace slots
