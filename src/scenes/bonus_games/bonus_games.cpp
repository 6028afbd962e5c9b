#include "scenes/bonus_games/bonus_games.hpp"

#include "scenes/bonus_games/machines.hpp"

namespace slots {

void registerBonusGames(App& app) {
    using namespace bonus;
    addAlpinist(app);
    addBrazil2014(app);
    addCleverMonkey(app);
    addKolobok(app);
    addLuckyImp(app);
    addMiner(app);
    addYummyFruits(app);
    addZarizodIru(app);
}

}  // namespace slots
