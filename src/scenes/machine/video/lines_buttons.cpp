/*
 * Changes the number of lines by one on a tap, or to the limit on a hold. Both end in
 * onLinesChange, which updates the stake and previews the lines when the machine's state allows
 * it.
 */
#include "scenes/machine/video/lines_buttons.hpp"

#include "content/machine_params.hpp"
#include "scenes/machine/common/machine_view.hpp"
#include "scenes/machine/video/video_layout.hpp"

namespace slots {

// button() reads view_, so view_ must stay declared ahead of the two buttons.
LinesButtons::LinesButtons(MachineView& view)
    : view_(view),
      maxAmountOfLines_(view.machine->spin.maxAmountOfLines),
      step_(*view.screen.app.loggingService, "LINES_LOGIC"),
      decreaseLinesBtn_(view, button(false)),
      increaseLinesBtn_(view, button(true)) {}

StepButton::Config LinesButtons::button(bool increases) {
    const std::string step =
        increases ? "LINES_BTNS_LOGIC_onIncreaseLinesBtnTouch" : "LINES_BTNS_LOGIC_onDecreaseLinesBtnTouch";
    LoggingService& log = *view_.screen.app.loggingService;
    return {.name = increases ? "increaseLinesBtn" : "decreaseLinesBtn",
            .frameStem = increases ? "But_LINES_(plus)" : "But_LINES_(minus)",
            .at = increases ? VIDEO_LAYOUT.increaseLinesBtn : VIDEO_LAYOUT.decreaseLinesBtn,
            .onEvent = [&log, step](stage::TouchPhase /*phase*/) { log.logAppFlowStep(step); },
            .onTap = [this, increases] { onTap(increases); },
            .onHold = [this, increases] { onHold(increases); }};
}

void LinesButtons::onTap(bool increases) {
    // During auto spin a tap only stops it, and the number of lines stays as it was.
    if (view_.state.autoSpinModeOn) return view_.spinButton.disableAutoSpin();
    view_.screen.logEvent(increases ? "Machine_Lines_Increase_Btn" : "Machine_Lines_Decrease_Btn");
    // Works from zero and wraps at both ends. With a maximum of 20, plus at 20 gives 20 % 20 + 1 =
    // 1, and minus at 1 gives 19 % 20 + 1 = 20. Adding the maximum less one, instead of
    // subtracting one, keeps the remainder from going negative.
    const int index = view_.stake.lines() - 1 + (increases ? 1 : maxAmountOfLines_ - 1);
    onLinesChange(index % maxAmountOfLines_ + 1);
}

void LinesButtons::onHold(bool increases) {
    // Unlike a tap, a hold changes the lines even during auto spin, and stops it afterwards.
    onLinesChange(increases ? maxAmountOfLines_ : 1);
    if (view_.state.autoSpinModeOn) view_.spinButton.disableAutoSpin();
}

void LinesButtons::onLinesChange(int lines) {
    step_("onLinesChange");
    view_.screen.playSound(UniversalSound::wheelSwitch);
    view_.stake.setLines(lines);
    // A finger can outlast the reels. A stage may then be waiting for the line show, which the preview ends.
    if (view_.state.showingDialogsFinished || view_.state.machineSpinning)
        view_.lineDrawing.previewPlayingLines(lines);
}

}  // namespace slots
