/*
 * Plays the free-spin features of six machines and takes pictures on the way. A play queues grids
 * and random draws before it starts the free spins, so that the game meets prepared results in a
 * known order. Waits on nodes, overlays and reels then keep the pictures in step with the game.
 * featureMachinesScripts pairs machine ids with three plays, which share finishFreeSpins as their
 * last step.
 */
#include "tour/feature_play.hpp"
#include "tour/script.hpp"

namespace slots::tour {
namespace {

using namespace feature_play;

constexpr Millis WHOLE_RUN = 900s;

void pictureAfter(Harness& game, Millis time, const std::string& moment) {
    game.wait(time);
    game.picture(moment);
}

// Waits up to WHOLE_RUN, 15 minutes, because the spins left in the run must play out before the
// end overlay comes. The "rest" picture needs the machine idle again.
void finishFreeSpins(Harness& game) {
    game.waitForOverlay(FREE_SPINS_END_OVERLAY.name, WHOLE_RUN);
    pictureAfter(game, 2s, "end");
    game.tap("backBtn");
    waitUntilIdle(game);
    game.picture("rest");
}

// Two winning grids and two multipliers are queued for two pictures: the first free spin draws 3
// and is shown as "x3", the second draws 20 and is shown as "x20".
void playMultiplier(Harness& game) {
    spin(game, THREE_SCATTERS);
    force(game, LINE_WINS, 2);
    for (const int multiplier : {3, 20}) draws(game).freeSpinMultiplier.push(multiplier);
    startFreeSpins(game);
    for (const std::string moment : {"x3", "x20"}) {
        waitForReels(game);
        pictureAfter(game, 550ms, moment);
    }
    finishFreeSpins(game);
}

void playDragon(Harness& game) {
    for (const int countdown : {1, 1, 1}) draws(game).countdown.push(countdown);
    draws(game).endSpin.push(1);
    draws(game).wheel.push({.numbers = {5, 40, 15, 8, 50, 3}, .stacks = {1, 2}, .wheelStop = 6});
    spin(game, DRAGON_TRIGGER);
    pictureAfter(game, 600ms, "scatters");
    forceDragonSpin(game, DRAGON_LINE, STARTS_WHEEL);
    forceDragonSpin(game, DRAGON_TRIGGER);
    forceDragonSpin(game, NO_WIN, MARKS_TOP);
    for (int spins = 0; spins < 2; ++spins) forceDragonSpin(game, NO_WIN);
    force(game, NO_WIN, 3);
    // One bonusIndex draw goes in for each of the three grids above, so the two queues stay the
    // same length.
    for (int spins = 0; spins < 3; ++spins) draws(game).bonusIndex.push(MARKS_NOTHING);
    startFreeSpins(game);
    pictureAfter(game, 1350ms, "opening");

    game.waitForNode("star");
    pictureAfter(game, 1s, "wheel");
    game.waitUntil([&] { return viewOf(game).winLabel->getValue() > Credits{0}; }, "the wheel to pay");
    pictureAfter(game, 1s, "wheel-pays");
    for (int spins = 0; spins < 2; ++spins) waitForReels(game);
    pictureAfter(game, 300ms, "marked");
    waitForReels(game);
    pictureAfter(game, 1500ms, "leaves");
    waitForReels(game);
    // Looked up once and held by a shared pointer, as the wait below keeps reading the sequence
    // name of this same sprite.
    const auto panel = std::dynamic_pointer_cast<stage::Sprite>(game.find("freeSpinsPanel"));
    pictureAfter(game, 1400ms, "end-show");
    game.waitUntil([&] { return panel->sequence().name == "burn"; }, "the panel to burn");
    pictureAfter(game, 200ms, "burns");
    finishFreeSpins(game);
}

void playBoats(Harness& game) {
    spin(game, THREE_COMPASSES);
    pictureAfter(game, 600ms, "compasses");
    waitUntilIdle(game);
    spin(game, BOAT_PAIR);
    pictureAfter(game, 500ms, "pair");
    force(game, BOAT_LINE_AND_CHESTS);
    force(game, BOAT_STORM);
    startFreeSpins(game);
    game.waitForNode("sailor1");
    pictureAfter(game, 500ms, "sails");
    game.waitForNode("winningLine1");
    pictureAfter(game, 200ms, "wild");
    game.waitForNode("chestLabel");
    pictureAfter(game, 1100ms, "chests");
    waitForReels(game);
    pictureAfter(game, 600ms, "sunk");
    finishFreeSpins(game);
}

}  // namespace

void featureMachinesScripts(Scripts& scripts) {
    const Launch player{
        .edition = "ombrel", .level = 30, .balance = Credits{125000}, .save = [](UserRecord& user) {
            user.settings.gotBonusForRateApp = true;
        }};
    const std::pair<std::string, void (*)(Harness&)> machines[] = {
        {"gladiator", playMultiplier}, {"gryphon", playMultiplier},  {"magic_elixir", playMultiplier},
        {"black_dragon", playDragon},  {"magic_dragon", playDragon}, {"dravel", playBoats}};
    // The lambda copies the pair, since the array ends with this function while the script is kept
    // for later.
    for (const auto& machine : machines) {
        scripts.add("features/" + machine.first, player, [machine](Harness& game) {
            game.enterMachine(machine.first);
            machine.second(game);
        });
    }
    // This edition starts on its machine, so playBoats runs without enterMachine, and the copied
    // level is cleared.
    Launch single = player;
    single.edition = "dravel";
    single.level.reset();
    scripts.add("features/dravel_edition", single, playBoats);
}

}  // namespace slots::tour
