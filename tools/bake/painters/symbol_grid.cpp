/*
 * Lays out fifteen uses of the template "symbol", row by row, as moves from the middle of the box.
 */
#include "bake/painters/symbol_grid.hpp"

namespace slots::bake {

Json paintSymbolGrid(const PainterCall& call) {
    constexpr int REELS = 5;
    constexpr int ROWS = 3;
    const ReelConfiguration& reels = call.machines.get(call.arguments.get<std::string>("machine")).reels;
    Json::Array layers;
    for (int cell = 0; cell < REELS * ROWS; ++cell) {
        // From -2 to 2 across and, below, from -1 to 1 down: cell 7 gets 0 and 0.
        const int across = cell % REELS - REELS / 2;
        const int down = cell / REELS - ROWS / 2;
        // The ids start again when symbols run out: with twelve, cell 12 gets 1.
        layers.emplace_back(Json::Object{{"use", "symbol"},
                                         {"id", cell % reels.symbolCount + 1},
                                         {"size", reels.tileWidth},
                                         {"move", Json::Array{across * (reels.tileWidth + reels.xMargin),
                                                              down * (reels.tileHeight + reels.yMargin)}}});
    }
    return layers;
}

}  // namespace slots::bake
