#pragma once

#include <string>
#include <vector>

#include "rules/bonus/bonus_game_outcome.hpp"
#include "tour/harness.hpp"

namespace slots::tour {

/// How to play one machine's game of picks. The tests and the tour both go through every row.
struct PickGame {
    std::string machine;
    /// The numbers of the nodes "pick1", "pick2" and so on, in an order that plays the longest game.
    std::vector<int> picks{1, 2, 3, 4, 5};
    /// Without one the longest game ends with a loss.
    bool hasSuperBonus = true;
    bool hasSave = false;
    /// From the touch on a first pick that loses until the scene changes.
    Millis firstLoss{};
    /// From the touch in the super bonus until the scene changes.
    Millis superWin{};
    Millis superLoss{};
    /// From a touch until its outcome is best seen.
    Millis winShown = 700ms;
    Millis lossShown = 1200ms;
    Millis superShown = 1500ms;
};

std::vector<PickGame> pickGames();
/// As many wins as the game allows, of every prize band.
PickValues longestList(const PickGame& game);

/// On a machine that is idle: spins three bonus symbols and waits for the bonus scene.
void winBonusGame(Harness& game, const std::string& machine, BonusGameOutcome outcome, bool maxBet = false);
/// Goes straight to a machine's bonus scene, which cannot return from there.
void enterBonusScene(Harness& game, const std::string& machine, BonusGameOutcome outcome,
                     bool maxBet = false);
/// Waits until the current scene takes input, and taps the node "pick<number>".
void pick(Harness& game, int number);
void waitForSuperBonus(Harness& game, const std::string& machine);

}  // namespace slots::tour
