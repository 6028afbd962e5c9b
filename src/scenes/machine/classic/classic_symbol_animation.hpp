#pragma once

#include <vector>

#include "scenes/machine/common/line_drawing.hpp"

namespace slots {

class MachineView;
class ReelSymbol;

/// A winning symbol plays its own frames if it has any, and pulses otherwise.
class ClassicSymbolAnimation : public SymbolAnimation {
public:
    explicit ClassicSymbolAnimation(MachineView& view);

    void startAnimationOfWinningSymbols(const PayLine& structure, ReelSet winningElements,
                                        Millis time) override;
    /// Never waits: what still plays goes on until the reels move.
    void stopAnimationOfWinningSymbols(Callback onAllStopped, bool immediately) override;

    void startAnimationOfBonusSymbols();
    void startAnimationOfScatterSymbols();

private:
    void shakeScatters();

    MachineView& view_;
    bool shakesScatters_;
    /// Of the line shown last.
    std::vector<ReelSymbol*> winning_;
    Millis time_{};
};

}  // namespace slots
