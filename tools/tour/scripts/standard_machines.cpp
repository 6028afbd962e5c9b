/*
 * Spins the video machines that have no feature family of their own, one script for each that the
 * catalogue holds. A script shows a line win first, then the scatters, and then what the free
 * spins add, where the machine's data asks for it. showScatters leaves the machine with free spins
 * won, and the two steps after it rely on that. Grids are queued ahead of the spins that use them.
 */
#include "content/machine_catalogue.hpp"
#include "platform/disk_files.hpp"
#include "tour/script.hpp"
#include "tour/video_play.hpp"

namespace slots::tour {
namespace {

using namespace video_play;

/// `grid` with `symbol` in the first `count` reels of a row.
Matrix withRun(Matrix grid, int row, int symbol, int count) {
    // Reels count from 1. withRun(NO_WIN, 2, 3, 4) puts symbol 3 in row 2 on reels 1 to 4; the
    // grid is a copy, so NO_WIN stays as it was.
    for (int reel = 1; reel <= count; ++reel) grid.setElement(symbol, row, reel);
    return grid;
}

void showWin(Harness& game) {
    game.picture("rest");
    spin(game, withRun(NO_WIN, 2, 3, 4));
    game.waitForNode("winningLine1");
    game.wait(550ms);
    game.picture("win");
    waitUntilIdle(game);
}

// Puts the first scatter symbol on exactly as many reels as the trigger needs. It does not wait
// for idle, as the free spins are to follow.
void showScatters(Harness& game, const ScatterPresentation& scatter) {
    spin(game, withRun(NO_WIN, 1, scatter.symbols.front(), scatter.triggerCount));
    game.waitForNode("scatterFrame");
    game.wait(120ms);
    game.picture("scatters");
}

/// Plays the run that the scatters have won, from a winning first free spin to the end overlay.
void showFreeSpinsEnd(Harness& game) {
    // Queued before the start, so that the first free spin wins. The rest of the run may take up
    // to five minutes.
    force(game, withRun(NO_WIN, 2, 3, 4));
    game.waitForOverlay(FREE_SPINS_START_OVERLAY.name);
    startFreeSpins(game);
    game.waitForOverlay(FREE_SPINS_END_OVERLAY.name, 300s);
    game.wait(1s);
    game.picture("free-spins-end");
}

void showSubstitution(Harness& game) {
    force(game, Matrix({10, 4, 7, 2, 5}, {2, 2, 11, 4, 6}, {1, 6, 7, 1, 12}));
    startFreeSpins(game);
    waitForReels(game);
    game.wait(500ms);
    // The grid above has an 11 in row 2 on reel 3, and during the free spin that place must show
    // "14" instead.
    game.expect(machineOf(game).reels.at(2, 3).myName() == "14", "a free spin turns its scatters wild");
    game.picture("substitution");
}

}  // namespace

void standardMachinesScripts(Scripts& scripts) {
    const Launch player{
        .edition = "ombrel", .level = 30, .balance = Credits{125000}, .save = [](UserRecord& user) {
            user.settings.gotBonusForRateApp = true;
        }};
    const MachineCatalogue catalogue(platform::defaultResourceFolder() / "data");
    for (const MachineParams* machine : catalogue.all()) {
        // Classic machines and those with a feature family are left out.
        if (!machine->isVideo() || machine->video.feature != FeatureFamily::None) continue;
        // Id, scatter and layout flag are copied into the lambda, because the catalogue ends with
        // this function while the script is kept.
        scripts.add("standard/" + machine->id, player,
                    [id = machine->id, scatter = machine->video.scatter,
                     ownEndLayout = machine->video.freeSpinsEnd.has_value()](Harness& game) {
                        game.enterMachine(id);
                        showWin(game);
                        if (scatter) showScatters(game, *scatter);
                        // Substitution is shown for machines with more than one scatter symbol,
                        // and it needs the free spins that showScatters has won.
                        if (scatter && scatter->symbols.size() > 1) showSubstitution(game);
                        // The few machines that place the end overlay's parts themselves.
                        if (scatter && ownEndLayout) showFreeSpinsEnd(game);
                    });
    }
}

}  // namespace slots::tour
