/*
 * Runs the queued stages in order, driven by the stages themselves: each ends by calling
 * showNextDialog, which completes it and starts the next. Between calls nothing runs here, so a
 * stage can take as long as it needs.
 */
#include "scenes/machine/common/dialog_queue.hpp"

#include "services/analytics/logging_service.hpp"
#include "widgets/glass_pane.hpp"

namespace slots {

void DialogQueue::reset() {
    dialogs_.clear();
    currentDialog_ = 0;
    hasSomeCongratulations_ = false;
}

void DialogQueue::add(std::string stage, Callback func) {
    dialogs_.push_back({std::move(stage), std::move(func)});
}

void DialogQueue::addCongratulation(std::string stage, Callback func) {
    hasSomeCongratulations_ = true;
    add(std::move(stage), std::move(func));
}

void DialogQueue::wrapInGlassPane(GlassPane& pane) {
    if (dialogs_.empty()) return;
    // Must happen before the queue starts, since a stage put in front shifts the index of the
    // current one. Stages added afterwards come behind the hiding of the pane.
    dialogs_.push_front({"enableGlassPane", [this, &pane] {
                             pane.show(PANE_BLOCKING_ALPHA);
                             showNextDialog();
                         }});
    add("disableGlassPane", [this, &pane] {
        pane.hide();
        showNextDialog();
    });
}

void DialogQueue::showNextDialog() {
    log_.logAppFlowStep("MACHINE_showNextDialog");
    // The first call after a reset finds a stage not yet started, so it completes nothing and only
    // starts it.
    if (currentDialog_ < dialogs_.size() && dialogs_[currentDialog_].started)
        log_.print("MACHINE: COMPLETED STAGE {}", dialogs_[currentDialog_++].stage);
    if (currentDialog_ >= dialogs_.size()) return;

    DialogStage& dialog = dialogs_[currentDialog_];
    log_.print("MACHINE: START STAGE {}", dialog.stage);
    dialog.started = true;
    // Moved out, since the stage may run the queue to its end, or have it rebuilt, before it returns.
    const Callback func = std::move(dialog.func);
    func();
}

}  // namespace slots
