/*
 * Runs the scatter show of a spin and, in free spins, the show in which the chosen symbol spreads
 * over its reels. dialogsEnd queues both as dialogs, which end by calling showNextDialog. The
 * expanded win is steered by phase_: ordinary lines, turning cells, expanded lines, then idle
 * again. lineIteratorCallback moves it on as lines are shown, relying on an order in which
 * standard payouts come first and special ones after them.
 */
#include "scenes/machine/features/book_logic.hpp"

#include "services/player/user_record.hpp"
#include "services/sound/sound_loader.hpp"
#include "services/sound/sound_player.hpp"

namespace slots {
namespace {

constexpr int SCATTER = 10;
constexpr int TRIGGER_COUNT = 3;
constexpr Millis START_OVERLAY_TIME = 1750ms;
constexpr Millis TURNING_STEP = 400ms;
constexpr Millis EXPANDED_LINE_TIME = 300ms;

}  // namespace

BookLogic::BookLogic(VideoParts& parts)
    : parts_(parts),
      member_(bookMember(parts.machine)),
      symbolChangeSound_(parts.screen.app.soundLoader->loadSound(parts.pack, "tick_OW.wav")),
      frames_(parts) {
    flags.handleLinesShow = false;
    flags.customInserionPoint = true;
    step("CUSTOMUI_endOfCreateScene");
}

BookLogic::~BookLogic() {
    step("CUSTOMUI_endOfDestroyScene");
    // Named in full because a destructor runs this class's own version, not a later override.
    BookLogic::removeRectangles();
    // The callback captures this, so it must be gone before the object is.
    parts_.lineDrawing.lineIteratorCallback = nullptr;
}

void BookLogic::step(std::string_view function) const {
    parts_.screen.app.loggingService->logAppFlowStep(fmt::format("{}_{}", member_.prefix, function));
}

void BookLogic::print(std::string_view text) const {
    parts_.screen.print("{}_CUSTOM_UI_LOGIC: {}", member_.prefix, text);
}

// Besides being shown, this name marks the cells that hold the chosen symbol: later steps compare
// myName with it.
std::string BookLogic::solidName() const {
    return symbolName(book().chosenElement) + "_solid";
}

void BookLogic::releaseSymbols() {
    // Lifts the block that substituteSymbol and greyOtherSymbols put on cells.
    for (ReelSymbol* symbol : parts_.reels.all()) symbol->dontAnimate = false;
}

void BookLogic::endOfEnterScene() {
    step("CUSTOMUI_endOfEnterScene");
    parts_.lineDrawing.lineIteratorCallback = [this](int index) { lineIteratorCallback(index); };
}

void BookLogic::removeRectangles() {
    step("CUSTOMUI_removeRectangles");
    // The scatter show may still be waiting for the lines; this keeps it from starting afterwards.
    scatterTimer_.cancel();
    frames_.clear();
}

void BookLogic::customUIOnSpin() {
    step("CUSTOMUI_adjustSymbolProbabilities");
    step("CUSTOM_UI_getStandardPayouts");
    print("Standard Payouts");
    step("CUSTOM_UI_getSpecialPayouts");
    print("Special Payouts");
}

void BookLogic::substituteSymbol(ReelSymbol& symbol, int /*reel*/, int /*fillIndex*/) {
    step("CUSTOM_UI_substituteSymbol");
    if (!symbol.shows(book().chosenElement)) return;
    // Puts the solid version in place of the chosen symbol and keeps it still until dialogsEnd
    // releases it.
    symbol.show(solidName());
    symbol.dontAnimate = true;
}

void BookLogic::dialogsEnd() {
    step("CUSTOMUI_dialogsEnd");
    print("dialogsEnd");
    const bool isFreeSpin = parts_.show.doFreeSpin();
    // In free spins runSpecialWin starts the lines itself, and with special payouts
    // showExpandedLines also drives the win label.
    flags.handleLinesShow = !isFreeSpin;
    flags.handleWinLabel = isFreeSpin && book().specialPayouts > 0;
    phase_ = Phase::Idle;
    releaseSymbols();

    const int scatters = parts_.show.lastSpinResponse().slotmachineState.getAmountOfElements(SCATTER);
    print(fmt::format("Total scatters on spin = {}", scatters));
    if (scatters >= TRIGGER_COUNT)
        queueScatterShow();
    else
        flags.finalStageDelay.reset();

    // Free spins with standard wins alone come here too; runSpecialWin then just starts their
    // lines.
    if (isFreeSpin && book().standardPayouts + book().specialPayouts > 0)
        parts_.dialogs.add(fmt::format("{}_special_win", member_.prefix), [this] { runSpecialWin(); });
}

void BookLogic::queueScatterShow() {
    const bool startsRun = !parts_.show.doFreeSpin();
    // Scatters wait for the lines only when they start a run and there are lines to see. Within
    // free spins their delay is zero.
    const bool waitsForLines = startsRun && !parts_.show.lastSpinResponse().payout.payouts.empty();
    parts_.dialogs.add(fmt::format("{}_scatter_win", member_.prefix),
                       [this, waitsForLines] { runScatterShow(waitsForLines); });
    if (!startsRun) return;

    step("CUSTOM_UI_getRandomElement");
    parts_.screen.print("FreeSpinStart_Chosen Element is: {}", book().chosenElement);
    parts_.show.beginFreeSpins();
    parts_.dialogs.add("freeSpinsStart", [this] { runFreeSpinsShow(); });
}

void BookLogic::runScatterShow(bool waitsForLines) {
    step("CUSTOMUI_dialogsEnd_play_scatters");
    step("CUSTOM_UI_getSymbolsByName");
    const Millis delay = waitsForLines ? parts_.show.getSpinDelay() : Millis{};
    parts_.screen.print("{}_CUSTOMUI_dialogsEnd: scatterDelay {}", member_.prefix, delay.count());
    scatterTimer_ = parts_.scope.after(delay, [this] {
        parts_.slotmachineSpecificSounds.playScatter();
        // The scatters play from the callback, once the lines have stopped, so that both shows do
        // not work on the same symbols at once.
        parts_.lineDrawing.stopLinesShow([this] { parts_.scope.run(playScatters()); });
    });
}

stage::Task BookLogic::playScatters() {
    const std::vector<ReelSymbol*> scatters = getSymbolsByName(parts_.reels, {SCATTER});
    co_await frames_.play(scatters);
    frames_.clear();
    parts_.dialogs.showNextDialog();
}

void BookLogic::runFreeSpinsShow() {
    step("CUSTOM_UI_runFreeSpinsShow");
    parts_.show.runFreeSpinsStartShow({.overlay = member_.startOverlay,
                                       .time = START_OVERLAY_TIME,
                                       .chosenElement = book().chosenElement,
                                       .stepPrefix = fmt::format("{}_CUSTOM_UI", member_.prefix)});
}

void BookLogic::runSpecialWin() {
    step("CUSTOMUI_dialogsEnd_do_special_animation");
    step("CCUSTOMUI_handleLineShow");
    // Three cases follow. Without special payouts the lines start and the queue moves on at once.
    // Without standard payouts the cells turn straight away. With both, the ordinary lines come
    // first and lineIteratorCallback takes over from there.
    if (book().specialPayouts == 0) {
        parts_.show.startLinesShow();
        return parts_.dialogs.showNextDialog();
    }
    parts_.screen.print("{}_CUSTOM_UI_LOGIC:Enabled line iterator callback", member_.prefix);
    if (book().standardPayouts == 0) {
        print("No standard wins, skipping lines show");
        return startSpecialSymbolAnimation();
    }
    // Set before the lines start, because lineIteratorCallback ignores calls while the phase is
    // Idle.
    phase_ = Phase::OrdinaryLines;
    parts_.show.startLinesShow(SpinShow::LINE_SHOW_TIME, 1, book().standardPayouts);
}

void BookLogic::lineIteratorCallback(int index) {
    if (phase_ == Phase::Idle) return;
    step("CUSTOM_UI_lineIteratorCallback");
    print("Line Iterator Callback");
    if (phase_ == Phase::OrdinaryLines) {
        print("stop lines and start special symbol animation");
        // In this phase further line callbacks match neither branch, so the animation is not
        // started twice while the lines stop.
        phase_ = Phase::Turning;
        parts_.lineDrawing.stopLinesShow([this] { startSpecialSymbolAnimation(); });
    } else if (phase_ == Phase::ExpandedLines && index >= book().standardPayouts + book().specialPayouts) {
        endSpecialWin();
    }
}

/// Returns the reel of every cell that keeps its colour.
std::vector<int> BookLogic::greyOtherSymbols() {
    step("CUSTOM_UI_getSymbolsByName");
    std::vector<int> reels;
    for (int reel = 1; reel <= REELS; ++reel) {
        for (int row = 1; row <= ROWS; ++row) {
            ReelSymbol& cell = parts_.reels.at(row, reel);
            cell.dontAnimate = true;
            if (cell.myName() == solidName()) {
                parts_.screen.print("COLUMN IS {}", reel);
                // One entry is added per matching cell, so a reel with two of them is listed
                // twice.
                reels.push_back(reel);
            } else {
                cell.show(cell.myName() + "_bw");
            }
        }
    }
    return reels;
}

void BookLogic::startSpecialSymbolAnimation() {
    step("CUSTOM_UI_startSpecialSymbolAnimation");
    print("Start Special Symbol Animation");
    phase_ = Phase::Turning;
    const Millis stepTime = parts_.testSpins() ? Millis{} : TURNING_STEP;
    Millis due{};
    for (const int reel : greyOtherSymbols()) {
        for (int row = 1; row <= ROWS; ++row) {
            ReelSymbol& cell = parts_.reels.at(row, reel);
            // due runs on across cells and reels, so the cells turn one after another, and a cell
            // that is already solid adds no time. If the first reel begins with a solid cell
            // followed by two grey ones, they are due at 0, 400 and 800 ms. The names are compared
            // now, before any of these cells has turned.
            if (cell.myName() != solidName()) due += stepTime;
            parts_.scope.after(due, [this, &cell] {
                parts_.screen.app.soundPlayer->playEffect(symbolChangeSound_);
                cell.show(solidName());
            });
        }
    }
    parts_.scope.after(due + stepTime, [this] { showExpandedLines(); });
}

void BookLogic::showExpandedLines() {
    print("Start Sepcial Symbol Animation start Lines show");
    phase_ = Phase::ExpandedLines;
    // The label starts again from zero and counts up to the bonus payout alone.
    parts_.winLabel.drawValue(0);
    parts_.winLabel.countToNewValue(parts_.show.lastSpinResponse().payout.bonusPayout.value());
    parts_.balanceLabel.countToNewValue(parts_.screen.user().balance);
    parts_.show.startLinesShow(EXPANDED_LINE_TIME, book().standardPayouts + 1,
                               book().standardPayouts + book().specialPayouts);
}

void BookLogic::endSpecialWin() {
    print("Line Iterator Callback clean up and do spin");
    releaseSymbols();
    parts_.lineDrawing.stopLinesShow();
    // Back to Idle before the queue moves on, so that later line callbacks are not taken for part
    // of this show.
    phase_ = Phase::Idle;
    flags.handleWinLabel = false;
    flags.finalStageDelay = Millis{};
    parts_.dialogs.showNextDialog();
}

}  // namespace slots
