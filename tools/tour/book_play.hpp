#pragma once

#include "rules/video/forced_draws.hpp"
#include "tour/video_play.hpp"

/// For the scripts and tests that play the book machines.
namespace slots::tour::book_play {

using namespace video_play;

inline constexpr const char* BOOK_MACHINES[] = {"ruzad_iza_zerovidiv", "vastmire", "minotaur",
                                                "ostrel_wynd",         "pyramid",  "steampunk"};

inline constexpr Matrix BOOK_TRIGGER({10, 4, 7, 2, 5}, {2, 5, 10, 4, 6}, {1, 6, 7, 1, 10});
/// Three 2s on line 1, and an 8 on each of the reels 1, 3 and 5.
inline constexpr Matrix LINE_AND_EIGHTS({8, 4, 7, 3, 5}, {2, 2, 2, 4, 6}, {1, 6, 8, 1, 8});

/// Starts free spins in which the 8 expands, and returns when their overlay has entered.
inline void triggerEights(Harness& game) {
    game.app().spinBooking->forcedDraws().chosenElement.push(8);
    spin(game, BOOK_TRIGGER);
    game.waitUntil([&] { return game.overlay().ends_with("freeSpinsStart"); }, "the reveal");
    game.settle();
}

/// The book of "ostrel_wynd" offers Start only after its last page.
inline void tapStart(Harness& game) {
    const stage::NodePtr button = game.waitForNode("startBtn");
    game.waitUntil([&] { return button->alpha == 1; }, "the start button");
    game.step(2);
    game.tap(button);
}

}  // namespace slots::tour::book_play
