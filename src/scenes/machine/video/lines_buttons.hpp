#pragma once

#include "scenes/machine/common/logic_steps.hpp"
#include "scenes/machine/common/step_button.hpp"

namespace slots {

/// Plus and minus for the number of lines. A change shows the lines in play for a moment.
class LinesButtons {
public:
    explicit LinesButtons(MachineView& view);

private:
    StepButton::Config button(bool increases);
    void onTap(bool increases);
    void onHold(bool increases);
    void onLinesChange(int lines);

    MachineView& view_;
    const int maxAmountOfLines_;
    LogicSteps step_;
    StepButton decreaseLinesBtn_;
    StepButton increaseLinesBtn_;
};

}  // namespace slots
