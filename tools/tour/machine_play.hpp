#pragma once

#include "rules/matrix.hpp"
#include "scenes/machine/classic/classic_machine.hpp"
#include "scenes/machine/common/machine_scene.hpp"
#include "scenes/machine/video/video_machine_view.hpp"
#include "services/spin/spin_booking.hpp"
#include "tour/harness.hpp"

/// For the scripts and tests that play a machine of either kind.
namespace slots::tour::machine_play {

/// While its scene is the current one.
inline MachineView& viewOf(Harness& game) {
    stage::SceneBase& scene = *game.app().scenes.currentScene();
    if (auto* video = dynamic_cast<MachineScene<VideoMachineView>*>(&scene)) return video->machine();
    if (auto* classic = dynamic_cast<MachineScene<ClassicMachine>*>(&scene)) return classic->machine();
    throw std::logic_error("No machine is on the screen");
}

inline void force(Harness& game, const Matrix& grid, int times = 1) {
    while (times-- > 0) game.app().spinBooking->forcedGrids().push(grid);
}

inline void waitForReels(Harness& game) {
    const MachineState& state = viewOf(game).state;
    game.waitUntil([&] { return state.machineSpinning; }, "the reels to start");
    game.waitUntil([&] { return !state.machineSpinning; }, "the reels to stop");
}

/// Returns in the frame in which the reels stop.
inline void spin(Harness& game, const Matrix& grid) {
    force(game, grid);
    game.tap("spinBtn");
    waitForReels(game);
}

inline void waitUntilIdle(Harness& game) {
    const MachineView& machine = viewOf(game);
    game.waitUntil([&] { return machine.isIdle() && machine.state.freeSpinsLeft == 0; },
                   "the end of the show");
}

}  // namespace slots::tour::machine_play
