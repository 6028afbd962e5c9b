/*
 * Registers one script for each book machine, all with the same course: set off the free spins,
 * reveal the chosen symbol, see it expand, and stay until the end overlay is closed and the
 * machine idle.
 */
#include "tour/book_play.hpp"
#include "tour/script.hpp"

namespace slots::tour {
namespace {

using namespace book_play;

void playBook(Harness& game) {
    triggerEights(game);
    game.wait(250ms);
    game.picture("start");
    // Queued before Start is tapped, so that the grid is there when the free spins begin.
    force(game, LINE_AND_EIGHTS);
    // Machines may leave this overlay at different moments, so its name is kept, and the pictures
    // of the reveal are taken only while it is still up.
    const std::string reveal = game.overlay();
    tapStart(game);
    game.wait(900ms);
    if (game.overlay() == reveal) game.picture("revealing");
    game.waitUntil([&] { return game.overlay() != reveal || game.sees("chosenSymbol"); }, "the symbol");
    game.wait(3200ms);
    if (game.overlay() == reveal) game.picture("revealed");
    game.waitUntil(
        [&] {
            MachineView& machine = viewOf(game);
            return !machine.state.machineSpinning && machine.reels.at(2, 5).myName() == "08_solid";
        },
        "the symbol to expand");
    game.wait(1500ms);
    game.picture("pays");
    game.waitForOverlay(FREE_SPINS_END_OVERLAY.name, 900s);
    game.wait(1s);
    game.picture("end");
    game.tap("backBtn");
    waitUntilIdle(game);
}

}  // namespace

void bookMachinesScripts(Scripts& scripts) {
    const Launch player{
        .edition = "ombrel", .level = 30, .balance = Credits{125000}, .save = [](UserRecord& user) {
            user.settings.gotBonusForRateApp = true;
        }};
    for (const std::string id : BOOK_MACHINES) {
        scripts.add("books/" + id, player, [id](Harness& game) {
            game.enterMachine(id);
            playBook(game);
        });
    }
}

}  // namespace slots::tour
