#pragma once

#include "scenes/routes/free_spins.hpp"
#include "tour/machine_play.hpp"

/// For the scripts and tests that play a video machine.
namespace slots::tour::video_play {

using namespace machine_play;

/// On any machine: no symbol is on two neighbouring reels.
inline constexpr Matrix NO_WIN({1, 4, 7, 2, 5}, {2, 5, 3, 4, 6}, {1, 6, 7, 1, 3});

// For the machines whose scatter is 12 and whose wild is 13, such as "asia".
/// Three 9s on line 1, one of them a wild; it also pays on further lines.
inline constexpr Matrix LINE_WINS({8, 4, 8, 2, 5}, {9, 13, 9, 4, 6}, {1, 6, 7, 11, 10});
inline constexpr Matrix ONE_LINE({1, 4, 7, 2, 5}, {9, 9, 9, 4, 6}, {2, 6, 3, 1, 3});
inline constexpr Matrix FIVE_OF_A_KIND({2, 4, 7, 2, 5}, {1, 1, 1, 1, 1}, {3, 6, 8, 4, 3});
inline constexpr Matrix MEGA_WIN({10, 10, 10, 10, 10}, {10, 10, 13, 10, 10}, {1, 6, 7, 1, 3});
inline constexpr Matrix JACKPOT({1, 4, 7, 2, 5}, {13, 13, 13, 13, 13}, {2, 6, 3, 1, 3});
inline constexpr Matrix TWO_SCATTERS({12, 4, 7, 2, 5}, {2, 5, 3, 4, 6}, {1, 6, 7, 12, 3});
inline constexpr Matrix TWO_SCATTERS_AND_A_LINE({12, 4, 7, 2, 5}, {9, 9, 9, 4, 6}, {2, 6, 3, 12, 3});
inline constexpr Matrix THREE_SCATTERS({12, 4, 7, 2, 5}, {2, 5, 12, 4, 6}, {1, 6, 7, 1, 12});

inline VideoMachineView& machineOf(Harness& game) {
    return dynamic_cast<VideoMachineView&>(viewOf(game));
}

/// Waits for the start overlay and taps its button.
inline void startFreeSpins(Harness& game) {
    game.waitForOverlay(FREE_SPINS_START_OVERLAY.name);
    game.tap("startBtn");
}

}  // namespace slots::tour::video_play
