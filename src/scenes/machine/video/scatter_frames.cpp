#include "scenes/machine/video/scatter_frames.hpp"

#include "stage/shapes.hpp"
#include "stage/sprite.hpp"

namespace slots {
namespace {

constexpr Size FRAME_SIZE{72, 70};
constexpr double STROKE_WIDTH = 2;
/// From a symbol's place on the screen to its frame's place in the reel layer.
constexpr Point FRAME_OFFSET{-2, 11};

}  // namespace

std::vector<ReelSymbol*> getSymbolsByName(Reels& reels, const std::vector<int>& symbols) {
    std::vector<ReelSymbol*> found;
    for (const int symbol : symbols)
        for (int reel = 1; reel <= REELS; ++reel)
            for (int row = 1; row <= ROWS; ++row)
                if (reels.at(row, reel).shows(symbol)) found.push_back(&reels.at(row, reel));
    return found;
}

void ScatterFrames::add(const std::vector<ReelSymbol*>& symbols) {
    const Color color = randomLineColor(parts_.screen.app.random);
    for (const ReelSymbol* symbol : symbols) {
        const Box box = Box::around(symbol->sprite()->localToContent() + FRAME_OFFSET, FRAME_SIZE);
        const stage::RectPtr rectangle = parts_.layers.slotmachineDisplayGroup->addRect(box, Color::clear());
        rectangle->name = "scatterFrame";
        rectangle->strokeColor = color;
        rectangle->strokeWidth = STROKE_WIDTH;
        rectangles_.push_back(rectangle);
    }
}

void ScatterFrames::clear() {
    for (const stage::RectPtr& rectangle : rectangles_) rectangle->removeSelf();
    rectangles_.clear();
}

}  // namespace slots
