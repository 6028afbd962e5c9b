#pragma once

#include <string>

#include "content/font_service.hpp"
#include "content/machine_layout.hpp"
#include "scenes/machine/common/reel_motion.hpp"
#include "scenes/routes/machine.hpp"

namespace slots {

/// What sets the shared parts of the classic screen apart from the video screen's.
struct MachineOptions {
    stage::Route<MachineEntry> route;
    MachineLayout layout;
    /// Frame of the "machine" sheet behind the reels.
    std::string centerFrame;
    /// The sheet with the frame "free_spins": a pack's name, or nothing for the machine's own sheet.
    std::optional<std::string> freeSpinsCaptionPack;

    FontRole smallFont;
    FontRole levelFont;
    FontRole bigFont;
    FontRole freeSpinsFont;

    ReelTiming normalTiming;
    /// Whether `TEST_SPINS` puts the result on the reels without moving them.
    bool honoursTestSpins = false;
    /// Begins the reels' log line.
    std::string reelsLogName;

    int startLines = 1;
    bool playsMusic = true;
    bool vipRestsOnPushedFrame = false;
    /// Whether the tap on Lobby that ends auto spin also leaves the machine.
    bool lobbyLeavesDuringAutoSpin = false;
};

}  // namespace slots
