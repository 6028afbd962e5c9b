#pragma once

#include "rules/video/forced_draws.hpp"
#include "tour/video_play.hpp"

/// For the scripts and tests that play the dragon and boat machines.
namespace slots::tour::feature_play {

using namespace video_play;

/// Where 9 is wild and 10 the scatter.
inline constexpr Matrix DRAGON_TRIGGER({10, 4, 7, 2, 5}, {2, 5, 10, 4, 6}, {1, 6, 7, 1, 10});
inline constexpr Matrix DRAGON_FIVE_SCATTERS({10, 4, 7, 10, 5}, {2, 5, 10, 4, 6}, {1, 10, 7, 1, 10});
inline constexpr Matrix DRAGON_LINE({1, 4, 7, 2, 5}, {8, 8, 8, 4, 6}, {2, 6, 3, 1, 3});
/// Bonus indexes of a dragon's free spin.
inline constexpr int MARKS_TOP = 1;
inline constexpr int STARTS_WHEEL = 2;
inline constexpr int MARKS_NOTHING = 4;

/// Where 7 is the chest, 9 the compass, 11 the launcher and 12 the harbour. The launcher is on row 2.
inline constexpr Matrix BOAT_PAIR({1, 4, 8, 2, 5}, {11, 5, 3, 4, 12}, {2, 6, 8, 1, 3});
/// A boat on reel 2 completes three 5s; two chests.
inline constexpr Matrix BOAT_LINE_AND_CHESTS({1, 4, 8, 7, 2}, {5, 3, 5, 4, 6}, {7, 6, 8, 1, 3});
/// In free spins the compass sinks a boat on reel 3, and a new one is launched on row 3.
inline constexpr Matrix BOAT_STORM({1, 4, 8, 2, 5}, {2, 5, 9, 4, 6}, {11, 6, 8, 1, 3});
inline constexpr Matrix THREE_COMPASSES({9, 4, 8, 2, 5}, {2, 5, 9, 4, 6}, {1, 6, 8, 1, 9});

inline video::ForcedDraws& draws(Harness& game) {
    return game.app().spinBooking->forcedDraws();
}

/// The next free spin of a dragon machine.
inline void forceDragonSpin(Harness& game, const Matrix& grid, int bonusIndex = MARKS_NOTHING) {
    force(game, grid);
    draws(game).bonusIndex.push(bonusIndex);
}

}  // namespace slots::tour::feature_play
