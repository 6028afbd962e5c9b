#pragma once

#include "stage/fwd.hpp"
#include "stage/scope.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots {

class MachineView;

/// The player's level, and the way to the next one as a bar and a percentage.
class ExperienceBar {
public:
    explicit ExperienceBar(MachineView& view);

    /// Draws the level, and lets the bar and the percentage run to the shared record's experience.
    void updateExperienceProgressBar();
    void hide();

private:
    double percentage() const;

    MachineView& view_;
    stage::Scope growth_;
    stage::GroupPtr group_;
    stage::ImagePtr bar_;
    CounterPtr experienceLabel_;
    CounterPtr levelLabel_;
};

}  // namespace slots
