/*
 * Pulses the boat over a winning cell and, for ordinary symbols, swaps the cell beneath to open
 * water. animateCell remembers the swapped name in covered_, and reset puts it back before the
 * base class does its own reset. Launchers are passed over by both windDown and reset.
 */
#include "scenes/machine/features/boat_symbol_animation.hpp"

#include "rules/video/boat_feature.hpp"
#include "scenes/machine/features/fleet.hpp"

namespace slots {
namespace {

using video::BoatFeature;

constexpr const char* OPEN_WATER = "custom";

}  // namespace

void BoatSymbolAnimation::animateCell(int row, int reel, Millis time) {
    ReelSymbol* boat = fleet_.boatAt(row, reel);
    if (!boat) return SymbolWinAnimation::animateCell(row, reel, time);

    boat->pulse(time);
    ReelSymbol& symbol = parts_.reels.at(row, reel);
    if (symbol.shows(BoatFeature::WILD)) {
        // The wild plays its own win, so the boat stays hidden until stopAnimationOfWinningSymbols
        // shows the fleet again.
        boat->sprite()->isVisible = false;
        SymbolWinAnimation::animateCell(row, reel, time);
    } else if (!symbol.shows(BoatFeature::LAUNCHER) && symbol.myName() != OPEN_WATER) {
        // The condition above keeps a repeated call from storing open water as the cell's own
        // name.
        covered_[&symbol] = symbol.myName();
        symbol.show(OPEN_WATER);
    }
}

void BoatSymbolAnimation::stopAnimationOfWinningSymbols(Callback onAllStopped, bool immediately) {
    fleet_.showAll();
    SymbolWinAnimation::stopAnimationOfWinningSymbols(std::move(onAllStopped), immediately);
}

stage::Handle BoatSymbolAnimation::windDown(ReelSymbol& symbol) {
    return symbol.shows(BoatFeature::LAUNCHER) ? stage::Handle{} : SymbolWinAnimation::windDown(symbol);
}

void BoatSymbolAnimation::reset(ReelSymbol& symbol) {
    if (symbol.shows(BoatFeature::LAUNCHER)) return;
    if (symbol.myName() == OPEN_WATER) symbol.show(covered_.at(&symbol));
    SymbolWinAnimation::reset(symbol);
}

}  // namespace slots
