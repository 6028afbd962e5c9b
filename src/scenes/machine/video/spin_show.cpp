/*
 * Turns the response of a spin into what the player sees. present first queues the dialog stages,
 * from jackpot to final stage, and then shows the win, because the stages and the feature logic
 * set flags that showWin reads. Free spins run through this in two pairs of methods: one shows the
 * start or end overlay, the other picks up when it closes and moves the dialog queue on.
 * doFreeSpin_ tells both the queue and the features whether a run is in progress.
 */
#include "scenes/machine/video/spin_show.hpp"

#include <algorithm>

#include "content/build_constants.hpp"
#include "content/machine_params.hpp"
#include "scenes/machine/common/machine_view.hpp"
#include "scenes/machine/video/custom_ui_logic.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

constexpr int MEGA_WIN_TOTAL_BETS = 30;
constexpr Millis START_OVERLAY_TIME = 700ms;
constexpr Millis END_OVERLAY_TIME = 1100ms;
constexpr Millis TEST_END_DELAY = 10ms;
constexpr Millis SHORTEST_DELAY = 1ms;

Millis sequenceTime(const ReelConfiguration& reels, std::optional<int> symbol) {
    const SymbolSequence* sequence = symbol ? reels.findSequence(symbolName(*symbol)) : nullptr;
    return sequence ? sequence->time : Millis{};
}

}  // namespace

const SpinResponse& SpinShow::lastSpinResponse() const {
    return view_.lastSpinResponse.value();
}

Credits SpinShow::totalBet() const {
    return view_.lastSpinParams.totalBet();
}

bool SpinShow::testSpins() const {
    return view_.screen.app.constants.TEST_SPINS;
}

void SpinShow::present(CustomUiLogic& logic) {
    // Only a pointer is kept, and queued stages and timers use it later, so the logic must outlive
    // them.
    logic_ = &logic;
    view_.state.freeSpinsLeft = features_.freeSpins.freeSpinsLeft;
    queueStages();
    showWin();
}

void SpinShow::queueStages() {
    const SpinResponse& spin = lastSpinResponse();
    const BuildConstants& constants = view_.screen.app.constants;
    SpinStages& stages = view_.stages;

    // An app of one machine shows no jackpot stage, so such a win can still be celebrated as a
    // mega win or five of a kind.
    const bool jackpotHappened = spin.payout.jackpot && !constants.SEPARATE_MACHINE;
    if (jackpotHappened) stages.addJackpot();
    const bool customInserionPoint = logic_->flags.customInserionPoint;
    // dialogsEnd runs once per spin, either here, ahead of the celebrations and the new level, or
    // after them.
    if (customInserionPoint) logic_->dialogsEnd();

    // Cleared for each spin, since queueCelebration may be skipped and showWin reads the result
    // either way.
    megaWinHappened_ = false;
    if (!jackpotHappened && !doFreeSpin_ && !testSpins()) queueCelebration();
    if (spin.newLevel && !constants.SEPARATE_MACHINE)
        stages.addChangeLevel({.maxLinesShown = view_.machine->spin.maxAmountOfLines,
                               .showsNewMachine = !constants.NO_AVATARS_ON_NEW_LEVEL,
                               .endOfNewLevelDialog = [this] { logic_->endOfNewLevelDialog(); }});
    if (!customInserionPoint) logic_->dialogsEnd();

    queueFreeSpinsStage();
    logic_->customInserionPointEnd();
    stages.addRateUsIfDue();
    view_.dialogs.wrapInGlassPane(view_.glassPane);
    // Added after the wrapping, so the pane is put only around the stages before it.
    stages.addFinalStage();
}

void SpinShow::queueCelebration() {
    // A mega win takes precedence, so a spin that is both shows no five of a kind.
    megaWinHappened_ = view_.stages.isMegaWin(MEGA_WIN_TOTAL_BETS);
    if (megaWinHappened_)
        view_.stages.addMegaWin();
    else if (view_.stages.isFiveOfAKind())
        view_.stages.addFiveOfAKind();
}

void SpinShow::queueFreeSpinsStage() {
    // The spin that triggers a run queues only the start. The winnings follow on a later spin of
    // the run, once none are left.
    if (!doFreeSpin_ && features_.freeSpins.startsRun()) {
        beginFreeSpins();
        view_.dialogs.addCongratulation("freeSpinsStart", [this] { runFreeSpinsStartShow(); });
    } else if (doFreeSpin_ && view_.state.freeSpinsLeft == 0) {
        view_.dialogs.add("freeSpinWinnings", [this] { runFreeSpinWinningsStage(); });
    }
}

void SpinShow::showWin() {
    const CustomUiLogic::Flags& flags = logic_->flags;
    if (view_.lastWin() > 0 && flags.handleLinesShow) startLinesShow();

    view_.freeSpinPanel.updateFreeSpinsAmount(view_.state.freeSpinsLeft);
    if (view_.state.freeSpinsLeft == 0 && !flags.panelControl) view_.freeSpinPanel.hideFreeSpinPanel();

    // After a mega win neither the win label nor the balance is touched here.
    if (!megaWinHappened_) {
        // Starting from zero makes the label count up the whole win, not the difference from the
        // previous one.
        view_.winLabel->drawValue(0);
        view_.winLabel->countToNewValue(view_.lastWin());
        if (!flags.handleWinLabel) view_.countBalance();
    }
    view_.levelDisplay.updateExperienceProgressBar();
}

void SpinShow::startLinesShow(Millis timePerLine, int first, std::optional<int> last) {
    view_.startLinesShow(timePerLine, first, last);
}

Millis SpinShow::getSpinDelay() const {
    return testSpins() ? SHORTEST_DELAY : getSymbolTime();
}

// Takes the longest sequence among the winning and wild symbols, at least LINE_SHOW_TIME, and adds
// LINE_SHOW_TIME for each line beyond two. Three lines with a longest sequence of twice
// LINE_SHOW_TIME give three times LINE_SHOW_TIME. One line subtracts it once, which cannot go
// below zero because of that minimum.
Millis SpinShow::getSymbolTime() const {
    LoggingService& log = *view_.screen.app.loggingService;
    log.logAppFlowStep("LINE_DRAWING_getSymbolTime");
    const ReelConfiguration& reels = view_.reels.configuration();
    Millis longest = LINE_SHOW_TIME;
    int lines = 0;
    for (const LinePayout& line : lastSpinResponse().payout.payouts) {
        // A payout without elements has no line to draw, so it adds no time. If no others remain,
        // the result is SHORTEST_DELAY.
        if (line.elements.size() == 0) continue;
        log.logAppFlowStep("LINE_DRAWING_getSymbolTimeFromResults");
        ++lines;
        longest = std::max(longest, sequenceTime(reels, line.symbol));
        if (line.wildUsed) longest = std::max(longest, sequenceTime(reels, reels.wildSymbol));
    }
    // Winding down takes the rest: the line show always completes its first pass.
    const Millis time = lines > 0 ? longest + (lines - 2) * LINE_SHOW_TIME : SHORTEST_DELAY;
    log.print("LINE DRAWING: GET SYMBOL TIME: {}", time.count());
    return time;
}

Millis SpinShow::finalStageDelay() const {
    const Millis spinDelay = getSpinDelay();
    // A delay set by the logic wins, even zero. Otherwise a win waits for its lines, and a spin
    // without one does not wait.
    const Millis delay = logic_->flags.finalStageDelay.value_or(view_.lastWin() > 0 ? spinDelay : Millis{});
    view_.screen.print("FINAL STAGE DELAY IS {}", delay.count());
    return delay;
}

bool SpinShow::cancelFinalStageTimer() {
    return view_.cancelFinalStageTimer();
}

void SpinShow::restartFinalStageTimer(Callback onFired) {
    // While dialogs are still running nothing is started, and onFired is dropped without being
    // called.
    if (view_.state.showingDialogsFinished) view_.startFinalStageTimer(getSpinDelay(), std::move(onFired));
}

void SpinShow::runFreeSpinsStartShow(const FreeSpinsStart& start) {
    view_.screen.step("runFreeSpinsShow");
    if (testSpins()) return afterFreeSpinStartShow({}, start);

    view_.glassPane.show(PANE_DIMMING_ALPHA);
    // The run's own time comes first, then the logic's, then 700ms.
    const Millis time =
        start.time.value_or(logic_->flags.freeSpinsOverlayShowTime.value_or(START_OVERLAY_TIME));
    view_.screen.app.scenes.showOverlay(
        start.overlay,
        {.machine = view_.machine,
         .functionToCallOnExit =
             view_.scope.guard([this, start](Millis delay) { afterFreeSpinStartShow(delay, start); }),
         .chosenElement = start.chosenElement},
        {.effect = stage::Effect::fromTop, .time = time, .isModal = true});
}

void SpinShow::afterFreeSpinStartShow(Millis delay, const FreeSpinsStart& start) {
    // The prefix is copied into the lambda, which the timer below keeps after the reference to
    // start may be gone.
    const auto step = [this, prefix = start.stepPrefix](std::string_view function) {
        if (prefix.empty()) return view_.screen.step(function);
        view_.screen.app.loggingService->logAppFlowStep(fmt::format("{}_{}", prefix, function));
    };
    step("afterFeeeSpinStartShow");
    // The delay is the time the overlay takes to slide away, so the pane and the next dialog wait
    // for it.
    view_.scope.after(delay, [this, step, showsPanel = start.showsPanel] {
        step("afterFreeSpinStartShow_timer1");
        view_.glassPane.hide();
        if (showsPanel) view_.freeSpinPanel.showFreeSpinPanel();
        view_.dialogs.showNextDialog();
    });
}

void SpinShow::runFreeSpinWinningsStage() {
    // A tease sets the flag to a longer wait, so that its line show has begun by the time it is
    // stopped here.
    const Millis delay = logic_->flags.delayToShowFreeSpinsOverlay.value_or(
        view_.screen.app.constants.DELAY_TO_SHOW_FREE_SPINS_OVERLAY);
    view_.scope.after(testSpins() ? TEST_END_DELAY : delay,
                      [this] { view_.lineDrawing.stopLinesShow([this] { runFreeSpinsEndShow(); }); });
}

void SpinShow::runFreeSpinsEndShow() {
    view_.screen.step("runFreeSpinsShow");
    if (testSpins()) return afterFreeSpinEndShow({});

    view_.glassPane.show(PANE_DIMMING_ALPHA);
    logic_->removeRectangles();
    const Credits freeSpinWinnings = features_.freeSpins.freeSpinWinnings;
    // A run that won nothing skips the overlay. The pane is already up by now, and
    // afterFreeSpinEndShow hides it.
    if (freeSpinWinnings == 0) return afterFreeSpinEndShow({});

    view_.screen.app.scenes.showOverlay(
        FREE_SPINS_END_OVERLAY,
        {.machine = view_.machine,
         .functionToCallOnExit = view_.scope.guard([this](Millis delay) { afterFreeSpinEndShow(delay); }),
         .amountWon = freeSpinWinnings},
        {.effect = stage::Effect::fromTop, .time = END_OVERLAY_TIME, .isModal = true});
}

void SpinShow::afterFreeSpinEndShow(Millis delay) {
    view_.screen.step("afterFeeeSpinEndShow");
    logic_->endOfFreeSpins();
    view_.scope.after(delay, [this] {
        view_.screen.step("afterFreeSpinENdShow_timer1");
        view_.glassPane.hide();
        // The run counts as current until the overlay is gone, but must be over before the next
        // dialog, which may lead to another spin.
        doFreeSpin_ = false;
        view_.dialogs.showNextDialog();
    });
}

}  // namespace slots
