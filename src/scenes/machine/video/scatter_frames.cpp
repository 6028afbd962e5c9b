/*
 * Finds scatters on the reels and draws a frame around each. One call to add makes one group for
 * all the symbols it is given, and the groups pile up until clear removes them.
 */
#include "scenes/machine/video/scatter_frames.hpp"

#include "scenes/machine/common/line_geometry.hpp"
#include "scenes/machine/video/symbol_win_animation.hpp"
#include "stage/sprite.hpp"

namespace slots {
namespace {

constexpr Size FRAME_SIZE{72, 70};
/// From a symbol's place on the screen to its frame's place in the reel layer.
constexpr Point FRAME_OFFSET{-2, 11};

}  // namespace

// Rows and reels count from 1. A symbol listed twice in the argument is also found twice.
std::vector<ReelSymbol*> getSymbolsByName(Reels& reels, const std::vector<int>& symbols) {
    std::vector<ReelSymbol*> found;
    for (const int symbol : symbols)
        for (int reel = 1; reel <= REELS; ++reel)
            for (int row = 1; row <= ROWS; ++row)
                if (reels.at(row, reel).shows(symbol)) found.push_back(&reels.at(row, reel));
    return found;
}

void ScatterFrames::add(const std::vector<ReelSymbol*>& symbols) {
    LineFigure figure;
    // The sprite's place is converted to content coordinates first, because the frames go into
    // another layer.
    for (const ReelSymbol* symbol : symbols)
        figure.frames.push_back(Box::around(symbol->sprite()->localToContent() + FRAME_OFFSET, FRAME_SIZE));
    rectangles_.push_back(
        addFigure(*parts_.layers.slotmachineDisplayGroup, "scatterFrame", figure, parts_.screen.app.random));
    rectangles_.back()->isVisible = true;
}

stage::Handle ScatterFrames::play(const std::vector<ReelSymbol*>& symbols) {
    add(symbols);
    stage::Handle lastPass;
    for (ReelSymbol* symbol : symbols) {
        symbol->sprite()->play();
        lastPass = finishPass(parts_.scope, *symbol);
    }
    // This is the pass of the last symbol in the list, or a default handle if the list is empty.
    return lastPass;
}

void ScatterFrames::clear() {
    for (const stage::GroupPtr& group : rectangles_) group->removeSelf();
    rectangles_.clear();
}

}  // namespace slots
