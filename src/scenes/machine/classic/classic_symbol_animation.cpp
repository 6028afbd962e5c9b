/*
 * Animates symbols on the reels: winners of the line being shown, and bonus or scatter symbols
 * after a spin. Starting a line records its symbols and time in winning_ and time_, and stopping
 * uses both to restore them. The machine's configuration decides once, at construction, whether
 * scatters shake or play their frames.
 */
#include "scenes/machine/classic/classic_symbol_animation.hpp"

#include <algorithm>

#include "rules/classic/symbols.hpp"
#include "scenes/machine/common/machine_view.hpp"

namespace slots {
namespace {

/// After the first one: two bursts of four in all.
constexpr std::array LATER_SHAKES{100ms, 200ms, 300ms, 650ms, 750ms, 850ms, 950ms};
// Half of the 100 ms between two shakes of a burst.
constexpr Millis SHAKE_TIME = 50ms;
constexpr double SHAKE_SIZE = 0.06;

}  // namespace

ClassicSymbolAnimation::ClassicSymbolAnimation(MachineView& view)
    : view_(view),
      shakesScatters_(view.machine->classic.symbolAnimation ==
                      ClassicPresentation::SymbolAnimation::ShakingScatters) {
    view.lineDrawing.setSymbolAnimation(*this);
}

void ClassicSymbolAnimation::startAnimationOfWinningSymbols(const PayLine& structure, ReelSet winningElements,
                                                            Millis time) {
    time_ = time;
    winning_.clear();
    for (const int reel : winningElements.list()) {
        // Reels are numbered from 1 but the line's positions from 0, so reel 3 reads structure[2].
        ReelSymbol& symbol = *winning_.emplace_back(&view_.reels.at(structure[reel - 1], reel));
        const bool mustPulse =
            std::ranges::any_of(view_.reels.configuration().forceStandardAnimationOnSymbols,
                                [&](int id) { return symbol.shows(id); });
        // A symbol with a single frame has nothing to play and pulses instead, as do those the
        // configuration forces to.
        symbol.hasSeveralFrames() && !mustPulse ? symbol.sprite()->play() : symbol.pulse(time);
    }
}

void ClassicSymbolAnimation::stopAnimationOfWinningSymbols(Callback onAllStopped, bool /*immediately*/) {
    // Wilds are rewound on all reels, not just on the winning line, and only if there were
    // winners.
    if (!winning_.empty() && !shakesScatters_) {
        for (ReelSymbol* wild : view_.reels.allShowing(classic::WILD_SYMBOL)) {
            view_.screen.print("SYMBOL_ANIMATION: Resetting wild symbol to default sequence!");
            wild->rewind();
        }
    }
    // The exchange empties the list, so a second stop restores nothing. The scale gets a quarter
    // of the line's time, 200 ms for a line of 800.
    for (ReelSymbol* symbol : std::exchange(winning_, {})) symbol->restoreScale(time_ / 4);
    onAllStopped();
}

void ClassicSymbolAnimation::startAnimationOfBonusSymbols() {
    for (const ReelSymbol* symbol : view_.reels.allShowing(classic::BONUS_SYMBOL)) symbol->sprite()->play();
}

void ClassicSymbolAnimation::startAnimationOfScatterSymbols() {
    if (!shakesScatters_) {
        for (const ReelSymbol* symbol : view_.reels.allShowing(classic::SCATTER_SYMBOL))
            symbol->sprite()->play();
        return;
    }
    shakeScatters();
    // The delays all count from now and not from one another, so the last shake starts at 950 ms.
    for (const Millis delay : LATER_SHAKES) view_.scope.after(delay, [this] { shakeScatters(); });
}

void ClassicSymbolAnimation::shakeScatters() {
    for (ReelSymbol* symbol : view_.reels.allShowing(classic::SCATTER_SYMBOL))
        symbol->pulse(SHAKE_TIME, SHAKE_SIZE);
}

}  // namespace slots
