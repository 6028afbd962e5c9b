#pragma once

#include <deque>
#include <string>

#include "base/call_queue.hpp"

namespace slots {

class GlassPane;
class LoggingService;

struct DialogStage {
    std::string stage;
    /// Ends, at once or later, with exactly one `showNextDialog`; the final stage never does.
    Callback func;
    bool started = false;
};

/// What is shown after a spin, one stage at a time. It may stand still while another scene runs.
class DialogQueue {
public:
    explicit DialogQueue(LoggingService& log) : log_(log) {}

    /// Empties the queue for a new spin.
    void reset();
    void add(std::string stage, Callback func);
    /// A stage that also silences the win sounds of the line show.
    void addCongratulation(std::string stage, Callback func);
    /// Lets the stages queued so far, if any, run under the pane.
    void wrapInGlassPane(GlassPane& pane);

    /// Completes the running stage, if any, and starts the next.
    void showNextDialog();
    /// `showNextDialog`, to be handed to a timer or an overlay.
    Callback next() {
        return [this] { showNextDialog(); };
    }

    bool hasSomeCongratulations() const { return hasSomeCongratulations_; }
    std::size_t size() const { return dialogs_.size(); }

private:
    LoggingService& log_;
    std::deque<DialogStage> dialogs_;
    std::size_t currentDialog_ = 0;
    bool hasSomeCongratulations_ = false;
};

/// Of the glass pane during the stages: it only blocks touches, or also dims the machine under an overlay.
inline constexpr double PANE_BLOCKING_ALPHA = 0.05;
inline constexpr double PANE_DIMMING_ALPHA = 0.3;

}  // namespace slots
