#pragma once

#include "rules/double_game/gamble.hpp"
#include "tour/harness.hpp"

/// For the scripts and tests that play a double game.
namespace slots::tour::double_game_play {

/// Spins the current machine to a small win, which it returns, and taps Double.
Credits winAndDouble(Harness& game);
void waitForTurn(Harness& game);
/// What the counter of the double game shows.
Credits shownWin(Harness& game);

/// Picks a card of the classic game and tells the outcome from the two faces on the table.
GambleOutcome pick(Harness& game, int place, const std::string& pack = "tarvik_double");

/// The suit on a card of the video game, even while it is face down: "winningCard", "lastCard1".
Suit suitOf(Harness& game, const std::string& card);
void guess(Harness& game, GambleOutcome wanted);

}  // namespace slots::tour::double_game_play
