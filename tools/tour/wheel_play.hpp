#pragma once

#include "stage/button.hpp"
#include "tour/harness.hpp"

/// For the scripts and tests that play a prize wheel.
namespace slots::tour::wheel_play {

/// From the lobby. Returns when the free spin, if there is one, can be tapped.
inline void openWheel(Harness& game) {
    game.wait(1s);
    game.tap("wheelBtn");
    game.waitForNode("disc");
    game.wait(1s);
}

/// Returns in the frame in which the disc stops.
inline void waitForPrize(Harness& game) {
    const stage::NodePtr mask = game.waitForNode("discMask");
    game.waitUntil([&] { return mask->alpha > 0; }, "the disc to stop");
}

inline void waitForButtons(Harness& game) {
    const auto back = std::dynamic_pointer_cast<stage::Button>(game.waitForNode("lobbyBtn"));
    game.waitUntil([&] { return back->isEnabled(); }, "the wheel's buttons");
}

}  // namespace slots::tour::wheel_play
