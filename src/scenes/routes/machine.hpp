#pragma once

#include <memory>
#include <optional>

#include "rules/bonus/bonus_game_result.hpp"
#include "stage/route.hpp"

namespace slots {

struct MachineParams;

/// What a double game hands back to its machine.
struct DoubleGameResult {
    /// The win that the player took. Nothing after a loss. Either way the double game has booked it already.
    std::optional<Credits> doubleGameWin{};
};

/// One entry into a machine scene: the first brings the machine, and a return from a side trip its result.
struct MachineEntry {
    std::shared_ptr<const MachineParams> machine{};
    std::optional<BonusGameResult> bonusGameResult{};
    std::optional<DoubleGameResult> doubleGameResult{};
    bool cameFromWheelScene = false;

    /// Or from the start-up scene, in a single-machine edition.
    bool cameFromLobby() const { return machine != nullptr; }
};

inline constexpr stage::Route<MachineEntry> CLASSIC_MACHINE_SCENE{"scenes.machine.type1.machine"};
inline constexpr stage::Route<MachineEntry> VIDEO_MACHINE_SCENE{"scenes.machine.type2.machine"};

/// The first entry into the scene of the machine's kind.
stage::Destination machineDestination(MachineParams machine);

}  // namespace slots
