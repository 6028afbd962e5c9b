#include "scenes/bonus_games/bonus_games.hpp"

#include "scenes/bonus_games/machines.hpp"

namespace slots {

void registerBonusGames(App& app) {
    using namespace bonus;
    addKolobok(app);
}

}  // namespace slots
