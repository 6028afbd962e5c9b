#pragma once

namespace slots {

struct App;

/// The bonus games and super bonuses of all classic machines.
void registerBonusGames(App& app);

}  // namespace slots
