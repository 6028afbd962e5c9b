/*
 * Keeps the lines drum and the stake's number of lines in step. A turn of the drum reports each
 * change to onLinesWheelChange, which writes it to the stake. Max Bet goes the other way: it works
 * out the best bet, scrolls the drum there and spins without waiting for it. Until the drum
 * arrives, newMaxLines_ holds the target, and the next spin must take its lines from
 * linesOfNextSpin.
 */
#include "scenes/machine/classic/lines_control.hpp"

#include "content/build_constants.hpp"
#include "scenes/machine/classic/classic_layout.hpp"
#include "scenes/machine/common/machine_view.hpp"
#include "stage/button.hpp"

namespace slots {
namespace {

constexpr Color LABEL_COLOR = Color::bytes(58, 26, 8);

/// The drum is a ring; exactly half of it goes the direct way.
int shorterWay(int shift, int labels) {
    // With 9 labels a shift of 7 becomes -2 and one of -7 becomes 2. With 10 labels a shift of 5
    // stays 5.
    if (std::abs(2 * shift) <= labels) return shift;
    return shift > 0 ? shift - labels : shift + labels;
}

}  // namespace

// wheelOptions runs while the members are still being initialised and reads view_, so view_ must
// stay declared before linesWheel_. The callbacks it builds keep this object's address.
LinesControl::LinesControl(MachineView& view)
    : view_(view),
      step_(*view.screen.app.loggingService, "LINES_LOGIC"),
      linesWheel_(view.screen.scene().lifetime, *view.layers.groupWhereMaskIsNotApplied, wheelOptions()) {
    view.screen.step("createLinesWheel");
    linesWheel_.setLabels(view.screen.user().maxLines, view.stake.lines());
}

PickerWheelOptions LinesControl::wheelOptions() {
    return {.name = "linesWheel",
            .centre = CLASSIC_LAYOUT.linesWheel,
            .backgroundFrame = view_.imageSheet.frame("Layer_koleso_04"),
            .backgroundSize = fromArt(180, 632),
            .overlayFrame = view_.imageSheet.frame("Layer_koleso_selector"),
            .touchWidth = fromArt(220),
            .touchHeight = fromArt(840),
            .font = {.font = "display", .size = 18, .paint = LABEL_COLOR},
            .reel1Mask = view_.screen.getImage("imageMasks/Layer_KolesoNegativ_(1)_3.png"),
            .reel2Mask = view_.screen.getImage("imageMasks/Layer_KolesoNegativ_(2)_3.png"),
            .isRotated = view_.screen.app.constants.isRotated,
            .callBack = [this](int lines) { onLinesWheelChange(lines); },
            .scrollBeginCallback =
                [this] {
                    view_.screen.print("MACHINE: Lines scroll begin callback!");
                    // Max Bet would start another scroll, so it is off while the drum moves.
                    // Afterwards it comes back only if the machine's state allows buttons.
                    view_.stake.maxBetBtn()->setEnabled(false);
                },
            .scrollEndCallback =
                [this] {
                    view_.screen.print("MACHINE: Lines scroll end callback!");
                    view_.stake.maxBetBtn()->setEnabled(view_.state.shouldEnableButtons());
                }};
}

int LinesControl::linesOfNextSpin() const {
    return newMaxLines_.value_or(view_.stake.lines());
}

void LinesControl::doMaxBet() {
    const std::optional<MaxBet> found = view_.stake.findMaxBet(linesWheel_.count());
    // When no bet is found, a default MaxBet supplies the lines and the index, and the bet per
    // line becomes 1.
    const MaxBet best = found.value_or(MaxBet{});
    // The last credit is staked as it is, whatever the smallest bet may be.
    const Credits betPerLine = found ? view_.stake.availableBetSizes()[best.betIndex] : 1;
    const int shift = shorterWay(best.lines - view_.stake.lines(), linesWheel_.count());
    view_.screen.print("MAX_BET_BTN: linesOfMaxBet = {} betPerLine = {} Shift = {}", best.lines, betPerLine,
                       shift);
    linesWheel_.scroll(shift);
    // The target is cleared when the drum reports reaching it. With no shift there is no arrival
    // to wait for, so none is stored.
    newMaxLines_ = shift == 0 ? std::nullopt : std::optional(best.lines);
    view_.stake.setBet(best.betIndex, betPerLine);
    // The drum may still be turning and the stake may still hold a passing number of lines.
    view_.spinIfReady();
}

void LinesControl::recreateWheel(int maxLines) {
    view_.screen.step("recreateWheel");
    // Takes over the target of an unfinished Max Bet turn before it is forgotten, so the new drum
    // starts on those lines.
    view_.stake.setLines(linesOfNextSpin());
    newMaxLines_.reset();
    // The drum is silent while its labels change, as a report would play the switch sound and end
    // auto spin.
    linesWheel_.setEnableCallback(false);
    linesWheel_.setLabels(maxLines, view_.stake.lines());
    linesWheel_.setEnableCallback(true);
}

void LinesControl::onLinesWheelChange(int lines) {
    step_("onLinesWheelChange");
    view_.screen.print("MACHINE: new lines amount = {}", lines);
    view_.screen.playSound(UniversalSound::wheelSwitch);
    if (view_.state.autoSpinModeOn) view_.spinButton.disableAutoSpin();
    view_.stake.setLines(lines);
    // While Max Bet turns the drum, the passing numbers are not previewed. The target is cleared
    // only after this check, so the arrival shows no preview either.
    if (!newMaxLines_) view_.lineDrawing.previewPlayingLines(lines);
    if (newMaxLines_ == lines) newMaxLines_.reset();
}

}  // namespace slots
