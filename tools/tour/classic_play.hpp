#pragma once

#include "scenes/machine/classic/classic_machine.hpp"
#include "tour/machine_play.hpp"

/// For the scripts and tests that play a classic machine.
namespace slots::tour::classic_play {

using namespace machine_play;

inline constexpr Matrix NO_WIN({5, 6, 7, 8, 9}, {5, 6, 7, 8, 9}, {5, 6, 7, 8, 9});
/// Three of a kind on line 1, with a wild.
inline constexpr Matrix SMALL_WIN({1, 6, 7, 2, 9}, {5, 3, 5, 8, 10}, {9, 4, 6, 9, 7});
inline constexpr Matrix FIVE_OF_A_KIND({5, 6, 7, 8, 6}, {9, 9, 9, 9, 9}, {7, 8, 5, 6, 7});
inline constexpr Matrix MEGA_WIN({5, 5, 5, 5, 5}, {5, 5, 3, 5, 5}, {5, 5, 5, 5, 5});
inline constexpr Matrix JACKPOT({5, 6, 7, 8, 9}, {1, 1, 1, 1, 1}, {6, 7, 8, 9, 5});
inline constexpr Matrix FREE_SPINS({10, 6, 7, 8, 9}, {5, 6, 10, 8, 9}, {5, 6, 7, 8, 10});
inline constexpr Matrix BONUS_GAME({2, 6, 7, 8, 9}, {5, 6, 2, 8, 9}, {5, 6, 7, 8, 2});
inline constexpr Matrix TWO_KEYS({4, 6, 7, 8, 9}, {5, 6, 7, 8, 9}, {5, 6, 7, 8, 4});
inline constexpr Matrix THREE_KEYS({4, 6, 7, 8, 9}, {5, 6, 4, 8, 9}, {5, 6, 7, 8, 4});

/// While its scene is the current one.
inline ClassicMachine& machineOf(Harness& game) {
    return dynamic_cast<MachineScene<ClassicMachine>&>(*game.app().scenes.currentScene()).machine();
}

}  // namespace slots::tour::classic_play
