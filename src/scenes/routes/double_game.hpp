#pragma once

#include "base/credits.hpp"
#include "scenes/routes/machine.hpp"
#include "stage/route.hpp"

namespace slots {

struct DoubleGameParams {
    /// The last spin's `totalPayout`. It is on the balance already, and the game keeps the balance in step
    /// with its current win.
    Credits currentWin{};
    int machineNum = 0;
    /// Entered again with a `doubleGameResult`; it must stay alive meanwhile.
    stage::Route<MachineEntry> machineScene = CLASSIC_MACHINE_SCENE;
};

/// The scene's name is the machine's `doubleGameScene()`.
using DoubleGameRoute = stage::Route<DoubleGameParams>;

inline constexpr DoubleGameRoute CLASSIC_DOUBLE_GAME_SCENE{"scenes.tarvik.doubleGame"};
inline constexpr DoubleGameRoute VIDEO_DOUBLE_GAME_SCENE{"scenes.ombrel.doubleGame"};

}  // namespace slots
