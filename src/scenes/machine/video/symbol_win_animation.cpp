/*
 * Moves the symbols of a winning line and brings them to rest again. A start notes the line's
 * cells and either plays a symbol's own sequence or pulses it. A stop drops the waits of an
 * earlier stop, restores the noted cells' scale and then goes over the whole grid, resetting
 * symbols at once or waiting for those still playing. Each such wait ends in `checkAllStopped`,
 * which runs the stored callback when no wait is active any more.
 */
#include "scenes/machine/video/symbol_win_animation.hpp"

#include <algorithm>
#include <utility>

#include "stage/sprite.hpp"

namespace slots {

stage::Handle finishPass(stage::Scope& scope, ReelSymbol& symbol) {
    stage::Sprite* sprite = symbol.sprite().get();
    // Pausing at the loop event turns a repeating sequence into one that ends: `isPlaying()`
    // becomes false, and the condition below then covers a loop, a natural end and a stop from
    // elsewhere alike.
    sprite->setSpriteListener([sprite](const stage::SpriteEvent& event) {
        if (event.phase == stage::SpritePhase::loop) sprite->pause();
    });
    return scope.until([sprite] { return !sprite->isPlaying(); }).then([&symbol] {
        // The listener has to go before the symbol is played again, or that run too would pause at
        // its first loop.
        symbol.sprite()->setSpriteListener({});
        symbol.rewind();
    });
}

SymbolWinAnimation::SymbolWinAnimation(VideoParts& parts)
    : parts_(parts), waits_(parts.scope.child()), config_(parts.machine.video.symbolAnimation) {}

SymbolWinAnimation::~SymbolWinAnimation() {
    if (config_.logsCleanup) parts_.screen.print("SYMBOL ANIMATION: Cleanup()");
}

void SymbolWinAnimation::startAnimationOfWinningSymbols(const PayLine& structure, ReelSet winningElements,
                                                        Millis time) {
    time_ = time;
    animatedCells_.clear();
    for (const int reel : winningElements.list()) {
        // Reels count from 1 but the line's rows are indexed from 0, so reel 3 reads
        // `structure[2]`.
        const int row = structure[reel - 1];
        animatedCells_.push_back(&parts_.reels.at(row, reel));
        animateCell(row, reel, time);
    }
}

void SymbolWinAnimation::animateCell(int row, int reel, Millis time) {
    ReelSymbol& symbol = parts_.reels.at(row, reel);
    if (config_.honoursDontAnimate && symbol.dontAnimate) return;
    // Symbol ids listed in the reel configuration are pulsed even when they have several frames.
    const bool forced = std::ranges::any_of(parts_.reels.configuration().forceStandardAnimationOnSymbols,
                                            [&](int id) { return symbol.shows(id); });
    if (symbol.hasSeveralFrames() && !forced)
        symbol.sprite()->play();
    else
        animateStill(symbol, time);
}

void SymbolWinAnimation::stopAnimationOfWinningSymbols(Callback onAllStopped, bool immediately) {
    waits_.cancelAll();
    running_.clear();
    // Replaces the callback of a stop that is still pending; that earlier one is then not called.
    onAllStopped_ = std::move(onAllStopped);
    if (config_.resetsWild) resetWilds();
    // The exchange empties the list, so a second stop does not restore the same cells again. A
    // line time of 600 ms gives 150 ms for the return to scale.
    for (ReelSymbol* symbol : std::exchange(animatedCells_, {})) {
        // A turning card is never pulsed, and its scale belongs to the turn.
        if (config_.style != VideoSymbolAnimation::Style::CardTurn) symbol->restoreScale(time_ / 4);
    }

    for (int reel = 1; reel <= REELS; ++reel) {
        for (int row = 1; row <= ROWS; ++row) {
            ReelSymbol& symbol = parts_.reels.at(row, reel);
            if (immediately)
                reset(symbol);
            else if (const stage::Handle end = windDown(symbol); end.isActive())
                running_.push_back({&symbol, end.then([this] { checkAllStopped(); })});
        }
    }
    // With no symbol playing there is no wait to report back, so the graceful branch has to check
    // once by itself.
    if (immediately)
        std::exchange(onAllStopped_, {})();
    else
        checkAllStopped();
}

stage::Handle SymbolWinAnimation::windDown(ReelSymbol& symbol) {
    return symbol.sprite()->isPlaying() ? finishPass(waits_, symbol) : stage::Handle{};
}

void SymbolWinAnimation::reset(ReelSymbol& symbol) {
    symbol.sprite()->setSpriteListener({});
    symbol.rewind();
}

void SymbolWinAnimation::resetWilds() {
    for (ReelSymbol* symbol : parts_.reels.allShowing(parts_.reels.configuration().wildSymbol.value()))
        symbol->rewind();
}

void SymbolWinAnimation::checkAllStopped() {
    const Screen& screen = parts_.screen;
    const bool verbose = config_.honoursDontAnimate;
    if (verbose) screen.print("SYMBOL ANIMATION:Checking all Symbols are stopped");
    const auto running = std::ranges::find_if(running_, [](const Wait& wait) { return wait.end.isActive(); });
    if (running != running_.end()) {
        if (verbose) screen.print("SYMBOL ANIMATION: SYMBOLS STILL RUNNING {}", running->symbol->myName());
        return;
    }
    screen.print("SYMBOL ANIMATION: ALL SYMBOLS HAVE STOPPED");
    // The member is emptied before the call, so `stopPending()` is already false inside the
    // callback, and a new stop begun there keeps its own callback.
    std::exchange(onAllStopped_, {})();
}

}  // namespace slots
