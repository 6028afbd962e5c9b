#pragma once

#include "services/time/countdown.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots {

class Screen;

/// The countdown to the hourly bonus. It shows one of three nodes: the time, a blinking "ready" or "offline".
class TimeBonusDisplay {
public:
    struct Nodes {
        CounterPtr countdown;
        stage::NodePtr ready;
        stage::NodePtr offline;
    };

    /// `component` begins the display's log lines and app-flow steps: "LOBBY".
    TimeBonusDisplay(Screen& screen, std::string component, Nodes nodes);

    /// For the create event: follows a running countdown, and leaves a ready bonus to `follow`.
    void prepare();
    /// For the enter event: follows the bonus timer until the scene exits.
    void follow();

private:
    void updateTimeBonusAccordingToCountdownValue(SecondsLeft seconds);
    void step(std::string_view callback) const;

    Screen& screen_;
    std::string component_;
    Nodes nodes_;
    stage::Scope scope_;
    stage::Handle blinking_;
};

}  // namespace slots
