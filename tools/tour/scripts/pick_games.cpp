/*
 * Plays the pick games listed by pickGames(), one script for a row of that table. A script shows a
 * lost game first, then the longest game with a won super bonus, and a lost super bonus where the
 * row has one. The outcome is fixed on entry to the scene, so the picks just uncover values in a
 * known order.
 */
#include "tour/bonus_games.hpp"
#include "tour/script.hpp"

namespace slots::tour {
namespace {

constexpr int SUPER_BONUS_WIN = 100;

void pickAndShow(Harness& game, int number, Millis shown, const std::string& moment) {
    pick(game, number);
    game.wait(shown);
    game.picture(moment);
}

/// Leaves the bonus scenes, so that the next entry creates them anew.
void startOver(Harness& game, const PickGame& row, BonusGameOutcome outcome, bool maxBet = false) {
    game.restart();
    enterBonusScene(game, row.machine, std::move(outcome), maxBet);
}

// The number of picks follows the values. With a save they are 12, SAVED_PICK, LOST_PICK and the
// loss is picks[2]; without one they are 12, LOST_PICK and the loss is picks[1]. A row with a save
// is entered at the highest bet.
void showLoss(Harness& game, const PickGame& row) {
    const PickValues values = row.hasSave ? PickValues{12, SAVED_PICK, LOST_PICK} : PickValues{12, LOST_PICK};
    enterBonusScene(game, row.machine, {.bonusGame1 = values}, row.hasSave);
    game.picture("closed");
    pickAndShow(game, row.picks[0], row.winShown, "win");
    if (row.hasSave) pickAndShow(game, row.picks[1], row.lossShown, "save");
    pickAndShow(game, row.picks[values.size() - 1], row.lossShown, "loss");
}

void showLongestGame(Harness& game, const PickGame& row, bool won) {
    // The second game's value settles the super bonus: 100 for a win, 0 for a loss.
    startOver(game, row, {.bonusGame1 = longestList(row), .bonusGame2 = {won ? SUPER_BONUS_WIN : 0}});
    for (const int number : row.picks) pick(game, number);
    game.wait(row.winShown);
    if (won) game.picture("all_picked");
    if (!row.hasSuperBonus) return;

    waitForSuperBonus(game, row.machine);
    if (won) game.picture("super_closed");
    // A win is shown on pick 1. A loss is shown on pick 2, or on pick 1 where the scene has no
    // second one.
    pickAndShow(game, won || !game.sees("pick2") ? 1 : 2, row.superShown, won ? "super_win" : "super_loss");
}

}  // namespace

void pickGamesScripts(Scripts& scripts) {
    for (const PickGame& row : pickGames()) {
        scripts.add("bonus/" + row.machine, {.blankScenes = {"scenes.lobby"}}, [row](Harness& game) {
            showLoss(game, row);
            showLongestGame(game, row, true);
            // Without a super bonus a second run would only repeat the first.
            if (row.hasSuperBonus) showLongestGame(game, row, false);
        });
    }
}

}  // namespace slots::tour
