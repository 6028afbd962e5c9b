/*
 * Decides after each spin whether its scatters deserve a highlight or a tease, and queues that as
 * a dialog stage. A highlight holds the dialog queue until its animation is over. A tease releases
 * the queue at once and leaves the line show and the final stage to a timer. The flags set here
 * tell SpinShow what to leave alone and how long to wait.
 */
#include "scenes/machine/video/scatter_show.hpp"

#include "scenes/machine/video/symbol_win_animation.hpp"
#include "services/sound/universal_sounds.hpp"
#include "stage/sprite.hpp"

namespace slots {
namespace {

constexpr int TEASE_COUNT = 2;
/// Lets the tease start the line show before the end of the free spins stops it.
constexpr Millis END_OVERLAY_MARGIN = 100ms;

/// Two bursts of four.
constexpr std::array<Millis, 8> PULSE_STARTS{0ms, 100ms, 200ms, 300ms, 650ms, 750ms, 850ms, 950ms};
constexpr Millis PULSE_TIME = 50ms;
constexpr double PULSE_SIZE = 0.06;
// The last pulse starts at 950ms, which leaves the scatters framed and at rest for most of the
// remaining 550ms before the next dialog.
constexpr Millis PULSE_SHOW_TIME = 1500ms;

}  // namespace

ScatterShow::ScatterShow(VideoParts& parts, ScatterPresentation config)
    : parts_(parts), config_(std::move(config)), frames_(parts) {
    // SpinShow falls back on this for the start overlay when the run names no time of its own.
    flags.freeSpinsOverlayShowTime = config_.overlayShowTime;
    step("endOfCreateScene");
}

ScatterShow::~ScatterShow() {
    step("endOfDestroyScene");
    // A virtual call in a destructor would not reach a derived class, and the qualified name makes
    // that plain.
    ScatterShow::removeRectangles();
}

void ScatterShow::step(std::string_view function) const {
    parts_.screen.app.loggingService->logAppFlowStep(config_.stepPrefix + std::string(function));
}

void ScatterShow::print(std::string_view text) const {
    parts_.screen.print("{}_CUSTOM_UI_LOGIC: {}", parts_.machine.logName(), text);
}

void ScatterShow::endOfEnterScene() {
    step("endOfEnterScene");
}

void ScatterShow::startOfExitScene() {
    if (!config_.logsExit) return;
    step("start_of_exit_scene");
    print("START OF EXIT SCENE");
}

void ScatterShow::removeRectangles() {
    step("removeRectangles");
    // A tease still pending would otherwise start the line show and the final stage timer after
    // its frames are gone.
    teaseTimer_.cancel();
    frames_.clear();
    // Without a value here, the end of the free spins waits for the delay of the build constants
    // again.
    flags.delayToShowFreeSpinsOverlay.reset();
}

void ScatterShow::customUIOnSpin() {
    if (hasScatterSet()) setStep("handleMatrix");
}

void ScatterShow::setStep(std::string_view function) const {
    parts_.screen.app.loggingService->logAppFlowStep(
        fmt::format("{}_CUSTOM_UI_{}", config_.stagePrefix, function));
}

void ScatterShow::dialogsEnd() {
    step("dialogsEnd");
    print("dialogsEnd");
    // Scatters of all listed symbols count together, so one each of two symbols makes 2 and can
    // tease.
    int count = 0;
    for (const int symbol : config_.symbols)
        count += parts_.show.lastSpinResponse().slotmachineState.getAmountOfElements(symbol);
    if (!hasScatterSet()) print(fmt::format("Total scatters on spin = {}", count));

    const bool teases = config_.tease && count == TEASE_COUNT;
    // Set on each spin, because the flag outlives it. When false, SpinShow::showWin leaves the
    // line show to endTease.
    flags.handleLinesShow = !teases;
    if (teases)
        parts_.dialogs.add(config_.stagePrefix + "_2_scatter_win", [this] { runTease(); });
    else if (count >= (parts_.show.doFreeSpin() ? config_.freeSpinsTriggerCount : config_.triggerCount))
        parts_.dialogs.add(config_.stagePrefix + "_scatter_win", [this] { runHighlight(); });
}

std::vector<ReelSymbol*> ScatterShow::collectScatters() {
    step("dialogsEnd_play_scatters");
    for (std::size_t i = 0; i < config_.symbols.size(); ++i)
        hasScatterSet() ? setStep("getSymbolsByName") : step("getSymbolsByName");
    return getSymbolsByName(parts_.reels, config_.symbols);
}

void ScatterShow::runHighlight() {
    const std::vector<ReelSymbol*> scatters = collectScatters();
    const bool hasLines = !parts_.show.lastSpinResponse().payout.payouts.empty();
    // Winning lines get their first pass before the scatters take over; without any there is
    // nothing to wait for. The symbols are captured by value because the timer outlives this call.
    parts_.scope.after(hasLines ? parts_.show.getSpinDelay() : Millis{}, [this, scatters] {
        parts_.slotmachineSpecificSounds.playScatter();
        parts_.lineDrawing.stopLinesShow([this, scatters] {
            const bool pulses = config_.highlight == ScatterPresentation::Highlight::Pulse;
            parts_.scope.run(pulses ? pulseScatters(scatters) : playScatters(scatters));
        });
    });
}

// The list is taken by value so that it lives in the coroutine's frame across the wait; a
// reference to the caller's list could dangle.
stage::Task ScatterShow::playScatters(std::vector<ReelSymbol*> scatters) {
    co_await frames_.play(scatters);
    frames_.clear();
    parts_.dialogs.showNextDialog();
}

stage::Task ScatterShow::pulseScatters(std::vector<ReelSymbol*> scatters) {
    const Callback pulse = [scatters] {
        for (ReelSymbol* scatter : scatters) scatter->pulse(PULSE_TIME, PULSE_SIZE);
    };
    pulse();
    // The first start is 0ms and has just been done directly, so only the other seven are
    // scheduled.
    for (const Millis start : std::span(PULSE_STARTS).subspan(1)) parts_.scope.after(start, pulse);
    // These frames stay until the next spin.
    frames_.add(scatters);
    co_await parts_.scope.wait(PULSE_SHOW_TIME);
    parts_.dialogs.showNextDialog();
}

void ScatterShow::runTease() {
    const std::vector<ReelSymbol*> scatters = collectScatters();
    parts_.screen.app.universalSounds->playWin();
    for (ReelSymbol* scatter : scatters) scatter->sprite()->play();
    frames_.add(scatters);

    const ScatterPresentation::Tease& tease = config_.tease.value();
    teaseTimer_ = parts_.scope.after(parts_.testSpins() ? tease.testDelay : tease.delay,
                                     [this, scatters] { endTease(scatters); });
    // With a tease of 2000ms, the end of the free spins would wait 2100ms, and so finds the line
    // show already started.
    flags.delayToShowFreeSpinsOverlay = tease.delay + END_OVERLAY_MARGIN;

    // The player gets control back at once; only the next automatic spin waits for the tease.
    parts_.dialogs.showNextDialog();
    // This has to follow showNextDialog, which may reach the final stage and start its timer.
    // endTease starts the timer again.
    if (parts_.show.cancelFinalStageTimer()) {
        step("cancel_final_Stage_delay");
        print("CANCELLING FINAL STAGE TIMER");
    }
}

void ScatterShow::endTease(const std::vector<ReelSymbol*>& scatters) {
    // With winning lines the scatters give way to the line show. Otherwise their frames stay.
    if (!parts_.show.lastSpinResponse().payout.payouts.empty()) {
        for (ReelSymbol* scatter : scatters) scatter->rewind();
        removeRectangles();
    }
    parts_.show.startLinesShow();
    parts_.show.restartFinalStageTimer([this] {
        step("start_final_Stage_delay");
        print("V.FINAL STAGE TIMER CALLED");
    });
}

}  // namespace slots
