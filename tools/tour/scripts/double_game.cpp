/*
 * Registers the scripts that gamble a win in the classic and the video double game. The classic
 * play goes on until each outcome has been pictured and then takes the win, while the video play
 * asks for a won and a lost round. The last script opens both scenes directly with a huge win, to
 * show how the number fits.
 */
#include "scenes/routes/double_game.hpp"

#include <set>

#include "tour/double_game_play.hpp"
#include "tour/script.hpp"

namespace slots::tour {
namespace {

using namespace double_game_play;

void playClassic(Harness& game, const std::string& machine, const std::string& pack) {
    game.enterMachine(machine);
    winAndDouble(game);
    waitForTurn(game);
    game.picture("dealt");
    // The outcome is not chosen here, so rounds repeat until a win, a draw and a loss have each
    // been seen; only the first of each is pictured.
    for (std::set<GambleOutcome> seen; seen.size() < 3;) {
        const GambleOutcome outcome = pick(game, 2, pack);
        game.wait(1500ms);
        if (seen.insert(outcome).second)
            game.picture(outcome == GambleOutcome::won    ? "won"
                         : outcome == GambleOutcome::draw ? "draw"
                                                          : "lost");
        if (outcome != GambleOutcome::lost) continue;
        // A loss ends the double game, so a new win is needed to get back in. This happens even
        // when the loss was the last outcome missing, so the loop always leaves a game open for
        // takeBtn.
        game.waitForScene(CLASSIC_MACHINE_SCENE.name);
        winAndDouble(game);
    }
    waitForTurn(game);
    game.tap("takeBtn");
    game.waitForScene(CLASSIC_MACHINE_SCENE.name);
    game.wait(1s);
    game.picture("taken");
}

void playVideo(Harness& game) {
    game.enterMachine("asia");
    winAndDouble(game);
    game.picture("waiting");
    // The won round has to come first, since the lost one sends the player back to the machine.
    guess(game, GambleOutcome::won);
    game.wait(2150ms);
    game.picture("won");
    guess(game, GambleOutcome::lost);
    game.wait(2500ms);
    game.picture("lost");
    game.waitForScene(VIDEO_MACHINE_SCENE.name);
}

}  // namespace

void doubleGameScripts(Scripts& scripts) {
    const Launch rich{.level = 30, .balance = Credits{1'000'000}};
    scripts.add("double_game/classic", rich,
                [](Harness& game) { playClassic(game, "kolobok", "tarvik_double"); });
    scripts.add("double_game/tavern", rich, [](Harness& game) { playClassic(game, "tavern", "tavern"); });
    scripts.add("double_game/video", {.edition = "ombrel", .level = 30}, playVideo);
    scripts.add("double_game/huge_win", {}, [](Harness& game) {
        for (const DoubleGameRoute route : {CLASSIC_DOUBLE_GAME_SCENE, VIDEO_DOUBLE_GAME_SCENE}) {
            game.gotoScene(route.with({.currentWin = 2'500'000'000}));
            waitForTurn(game);
            game.picture("fits");
        }
    });
}

}  // namespace slots::tour
