#pragma once

#include "stage/fwd.hpp"
#include "widgets/experience_bar.hpp"

namespace slots {

class MachineView;

/// The player's level, and the way to the next one.
class LevelDisplay {
public:
    explicit LevelDisplay(MachineView& view);

    /// Draws the shared record's level, and lets the bar and the percentage run to its experience.
    void updateExperienceProgressBar();
    void hide();

private:
    MachineView& view_;
    stage::GroupPtr group_;
    ExperienceBar bar_;
    CounterPtr levelLabel_;
};

}  // namespace slots
