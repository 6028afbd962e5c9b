#pragma once

#include <map>
#include <string>

#include "scenes/machine/video/symbol_win_animation.hpp"

namespace slots {

class Fleet;

/// Lets a boat stand in for the symbol beneath it, and leaves a launched boat's mooring empty.
class BoatSymbolAnimation final : public SymbolWinAnimation {
public:
    BoatSymbolAnimation(VideoParts& parts, Fleet& fleet) : SymbolWinAnimation(parts), fleet_(fleet) {}

    void stopAnimationOfWinningSymbols(Callback onAllStopped, bool immediately) override;

private:
    void animateCell(int row, int reel, Millis time) override;
    stage::Handle windDown(ReelSymbol& symbol) override;
    void reset(ReelSymbol& symbol) override;

    Fleet& fleet_;
    /// The own sequences of the cells that show open water.
    std::map<const ReelSymbol*, std::string> covered_;
};

}  // namespace slots
