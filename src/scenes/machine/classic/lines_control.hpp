#pragma once

#include <optional>

#include "scenes/machine/common/logic_steps.hpp"
#include "widgets/picker_wheel.hpp"

namespace slots {

class MachineView;

/// The lines drum, and Max Bet, which turns it.
class LinesControl {
public:
    explicit LinesControl(MachineView& view);

    /// Max Bet spins at once, with the lines that the drum is still turning to.
    int linesOfNextSpin() const;
    void doMaxBet();
    /// With more labels, on the same number of lines.
    void recreateWheel(int maxLines);
    void setEnableTouch(bool enabled) { linesWheel_.setEnableTouch(enabled); }
    /// The drum reports nothing until the scene has entered.
    void setEnableCallback(bool enabled) { linesWheel_.setEnableCallback(enabled); }

private:
    PickerWheelOptions wheelOptions();
    void onLinesWheelChange(int lines);

    MachineView& view_;
    LogicSteps step_;
    PickerWheel linesWheel_;
    std::optional<int> newMaxLines_;
};

}  // namespace slots
