/*
 * Builds the start dialog from a table image and one button. The button stays disabled from
 * createScene until enterScene, so an early tap does nothing. The accepted tap is logged and
 * passed to onStart, which a derived overlay can override to do more than close.
 */
#include "scenes/machine/video/free_spins_start_overlay.hpp"

#include "stage/button.hpp"

namespace slots {

FreeSpinsStartOverlay::FreeSpinsStartOverlay(App& theApp, Layout layout)
    : FreeSpinsOverlay(theApp, "FreeSpinStart"), layout_(layout) {}

void FreeSpinsStartOverlay::createScene(const FreeSpinsOverlayParams& params) {
    // The base loads sheet_, from which the frames below are taken, so it has to run first.
    FreeSpinsOverlay::createScene(params);
    view->addImage(sheet_.frame("pop_up_01"), layout_.table, layout_.tableSize);
    startBtn_ = addOnceButton({.name = "startBtn",
                               .frame = "pop_up_04_start_A",
                               .pressedFrame = "pop_up_04_start_B",
                               .at = layout_.startBtn},
                              [this] {
                                  logEvent("FreeSpinStart_Dialog_Start_Btn");
                                  onStart();
                              });
    startBtn_->onEvent = [this](const stage::TouchEvent& /*event*/) {
        app.loggingService->logAppFlowStep("FREE_SPIN_START_onStartBtnEvent");
    };
}

void FreeSpinsStartOverlay::enterScene(const FreeSpinsOverlayParams& /*params*/) {
    logEvent("FreeSpinStart_Enter");
    startBtn_->setEnabled(true);
}

}  // namespace slots
