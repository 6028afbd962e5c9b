#pragma once

#include "widgets/bitmap_counter_widget.hpp"

namespace slots {

class Screen;

/// The player's progress towards the next level, as a bar and a percentage.
class ExperienceBar {
public:
    /// Anchors `bar` at its left end. `label` has the experience formatter.
    ExperienceBar(Screen& screen, stage::ImagePtr bar, CounterPtr label);

    /// Shows the shared record's progress at once.
    void draw();
    /// Counts and grows to it.
    void count();

private:
    Screen& screen_;
    stage::Scope growth_;
    stage::ImagePtr bar_;
    CounterPtr label_;
};

}  // namespace slots
