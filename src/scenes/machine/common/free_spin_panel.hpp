#pragma once

#include "scenes/machine/common/logic_steps.hpp"
#include "stage/fwd.hpp"
#include "stage/scope.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots {

class MachineView;

/// Slides out from behind the top frame while free spins run, and tells how many are left.
class FreeSpinPanel {
public:
    explicit FreeSpinPanel(MachineView& view);

    /// Both do nothing when the panel is there already.
    void showFreeSpinPanel();
    void hideFreeSpinPanel();
    bool isShown() const { return isShown_; }
    void updateFreeSpinsAmount(int count);

    /// For a feature that brings its own panel, or that has no count to show.
    const stage::ImagePtr& freeSpinsPanel() const { return panel_; }
    void hideLabels();

private:
    void slide(bool shown);

    MachineView& view_;
    LogicSteps step_;
    stage::Scope slide_;
    stage::ImagePtr panel_;
    stage::ImagePtr caption_;
    CounterPtr freeSpinsCountLabel_;
    bool isShown_ = false;
};

}  // namespace slots
