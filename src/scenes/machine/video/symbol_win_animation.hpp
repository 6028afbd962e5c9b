#pragma once

#include <vector>

#include "scenes/machine/video/video_parts.hpp"
#include "stage/scope.hpp"

namespace slots {

/// Completes when the playing symbol has ended its sequence or a loop of it, or has been stopped; it then
/// rests on its first frame.
stage::Handle finishPass(stage::Scope& scope, ReelSymbol& symbol);

/// Plays the sequences of a winning line's symbols, and pulses those that have none. A variant overrides the
/// protected steps.
class SymbolWinAnimation : public SymbolAnimation {
public:
    explicit SymbolWinAnimation(VideoParts& parts);
    ~SymbolWinAnimation() override;

    void startAnimationOfWinningSymbols(const PayLine& structure, ReelSet winningElements,
                                        Millis time) override;
    void stopAnimationOfWinningSymbols(Callback onAllStopped, bool immediately) override;

protected:
    virtual void animateCell(int row, int reel, Millis time);
    /// For a symbol without a sequence to play.
    virtual void animateStill(ReelSymbol& symbol, Millis time) { symbol.pulse(time); }
    /// What a graceful stop waits for on this visible symbol; an empty handle for nothing.
    virtual stage::Handle windDown(ReelSymbol& symbol);
    /// What an immediate stop does to every visible symbol.
    virtual void reset(ReelSymbol& symbol);
    /// A stop waits for its symbols, and has not yet called back.
    bool stopPending() const { return static_cast<bool>(onAllStopped_); }

    VideoParts& parts_;
    /// Cancelled by every stop.
    stage::Scope waits_;

private:
    struct Wait {
        const ReelSymbol* symbol;
        stage::Handle end;
    };

    void resetWilds();
    void checkAllStopped();

    const VideoSymbolAnimation& config_;
    std::vector<ReelSymbol*> animatedCells_;
    Millis time_{};
    std::vector<Wait> running_;
    Callback onAllStopped_;
};

}  // namespace slots
