#pragma once

#include <array>
#include <string_view>

#include "content/machine_catalogue.hpp"
#include "rules/video/forced_draws.hpp"
#include "rules/video/video_game.hpp"

namespace slots::video {

inline VideoMachineParams paramsOf(std::string_view machine) {
    return MachineCatalogue("data").get(machine).spin;
}

/// The middle row, the top row and the bottom row.
inline constexpr std::array<PayLine, 3> STRAIGHT_LINES{{{2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}}};

/// A row that is no win and no feature on any machine.
inline constexpr LineSymbols BLANK{1, 2, 3, 4, 5};
inline constexpr Matrix NOTHING(BLANK, BLANK, BLANK);

constexpr Matrix onLineOne(const LineSymbols& symbols) {
    return {BLANK, symbols, BLANK};
}

/// `count` cells of `symbol`, filled row by row from the bottom right.
constexpr Matrix scattered(int symbol, int count) {
    Matrix grid = NOTHING;
    for (int cell = 0; cell < count; ++cell)
        grid.setElement(symbol, ROWS - cell / REELS, REELS - cell % REELS);
    return grid;
}

}  // namespace slots::video
