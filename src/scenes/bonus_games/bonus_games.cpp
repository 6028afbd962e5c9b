/*
 * Registers the bonus scenes machine by machine, through one function for each. A new machine with
 * such scenes needs its own call in this list.
 */
#include "scenes/bonus_games/bonus_games.hpp"

#include "scenes/bonus_games/machines.hpp"

namespace slots {

void registerBonusGames(App& app) {
    using namespace bonus;
    addAlpinist(app);
    addBrazil2014(app);
    addCleverMonkey(app);
    addCorsair(app);
    addEskimos(app);
    addFairyFrog(app);
    addHoney(app);
    addKolobok(app);
    addLuckyImp(app);
    addMiner(app);
    addMyGarage(app);
    addStrawberries(app);
    addRedemption(app);
    addRobinson(app);
    addTavern(app);
    addYummyFruits(app);
    addZarizodIru(app);
}

}  // namespace slots
