#pragma once

namespace slots {
struct App;
}

/// Each registers the scenes of one machine, and is defined in the file of that name.
namespace slots::bonus {

void addAlpinist(App& app);
void addBrazil2014(App& app);
void addCleverMonkey(App& app);
void addCorsair(App& app);
void addEskimos(App& app);
void addFairyFrog(App& app);
void addHoney(App& app);
void addKolobok(App& app);
void addLuckyImp(App& app);
void addMiner(App& app);
void addMyGarage(App& app);
void addRedemption(App& app);
void addRobinson(App& app);
void addStrawberries(App& app);
void addTavern(App& app);
void addYummyFruits(App& app);
void addZarizodIru(App& app);

}  // namespace slots::bonus
