#pragma once

#include <optional>

#include "stage/fwd.hpp"
#include "stage/image_sheet.hpp"
#include "stage/task.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots {

class MachineView;
struct SpinResponse;

/// Crosses the screen once.
class FiveOfAKindBanner {
public:
    explicit FiveOfAKindBanner(MachineView& view);
    stage::Task show();

private:
    MachineView& view_;
    stage::ImagePtr image_;
};

/// Counts a big win up slowly, together with the machine's win and balance counters.
class MegaWinPanel {
public:
    explicit MegaWinPanel(MachineView& view);
    stage::Task show(Credits win);

private:
    MachineView& view_;
    stage::GroupPtr group_;
    CounterPtr label_;
};

/// Tells what a new level brings.
class NewLevelPanel {
public:
    explicit NewLevelPanel(MachineView& view);

    /// With the picture of `newMachine` in its middle, or else with the level's number.
    void fill(const SpinResponse& spin, int maxLines, std::optional<int> newMachine);
    stage::Task show(Callback beforeShrinking, Callback afterShrinking);

private:
    MachineView& view_;
    stage::ImageSheet sheet_;
    stage::GroupPtr group_;
    stage::ImagePtr hole_;
    CounterPtr newMaxLinesLabel_;
    CounterPtr levelBonusLabel_;
    CounterPtr newMaxBetLabel_;
    CounterPtr newLevelLabel_;
};

}  // namespace slots
