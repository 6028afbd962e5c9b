#pragma once

#include <vector>

#include "scenes/machine/video/video_parts.hpp"

namespace slots {

/// The visible symbols that show one of `symbols`: by symbol, then reel by reel from the top down.
std::vector<ReelSymbol*> getSymbolsByName(Reels& reels, const std::vector<int>& symbols);

/// The rectangles that highlight symbols on the resting reels.
class ScatterFrames {
public:
    explicit ScatterFrames(VideoParts& parts) : parts_(parts) {}

    /// Frames them all in one random colour.
    void add(const std::vector<ReelSymbol*>& symbols);
    /// Also plays each of them once; completes with the last.
    stage::Handle play(const std::vector<ReelSymbol*>& symbols);
    void clear();

private:
    VideoParts& parts_;
    std::vector<stage::GroupPtr> rectangles_;
};

}  // namespace slots
