#pragma once

#include <vector>

#include "rules/max_bet.hpp"
#include "scenes/machine/common/logic_steps.hpp"
#include "scenes/machine/common/step_button.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots {

class MachineView;

/// The bet per line with its two buttons, the number of lines, their counters and the Max Bet button.
class StakeControls {
public:
    explicit StakeControls(MachineView& view);
    ~StakeControls();

    /// After every change of the bet per line.
    Callback betSizeChanged;

    /// The player's bets from the machine's `minBetSize` up; at least the highest one.
    std::vector<Credits> availableBetSizes() const;
    Credits betSize() const { return betSize_; }
    int lines() const { return lines_; }

    /// Moves to that position of `availableBetSizes`, from 0. `betSize` overrides the bet found there.
    void setBet(std::size_t index, std::optional<Credits> betSize = {});
    void setLines(int lines);
    /// The largest stake that the balance pays, or nothing when none above one credit fits.
    std::optional<MaxBet> findMaxBet(int maxLines) const;

    /// What a release of the Max Bet button does.
    void onMaxBetBtnRelease();
    /// Null in the single-machine editions.
    const stage::ButtonPtr& maxBetBtn() const { return maxBetBtn_; }

private:
    StepButton::Config betButton(bool increases);
    void stepBet(bool up);

    MachineView& view_;
    LogicSteps betStep_;
    LogicSteps maxBetStep_;
    std::size_t currentBetTableElement_ = 0;
    Credits betSize_;
    int lines_;
    CounterPtr betSizeLabel_;
    CounterPtr linesLabel_;
    CounterPtr totalBetLabel_;
    StepButton increaseBetBtn_;
    StepButton decreaseBetBtn_;
    stage::ButtonPtr maxBetBtn_;
};

}  // namespace slots
