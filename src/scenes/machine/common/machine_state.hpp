#pragma once

namespace slots {

/// Where a machine stands in its cycle of idle, spinning, show and final wait.
struct MachineState {
    bool machineSpinning = false;
    /// False from the start of a spin, paid or free, until its final stage.
    bool showingDialogsFinished = true;
    bool autoSpinModeOn = false;
    bool spinButtonEnabled = true;
    /// False as soon as the player starts to leave.
    bool inThisSceneNow = false;
    bool doubleGamePlayed = false;
    /// Classic machines only.
    bool bonusGameAvailableAndNotYetPlayed = false;
    int freeSpinsLeft = 0;
    int freeSpinIdx = 0;

    /// During auto spin the buttons stay on, so that a tap on any of them can stop it.
    bool shouldEnableButtons() const { return freeSpinsLeft == 0 && (!machineSpinning || autoSpinModeOn); }
};

}  // namespace slots
