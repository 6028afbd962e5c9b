#pragma once

#include <array>

#include "rules/matrix.hpp"

namespace slots {

/// The row (1 to 3) that a line crosses on each reel, leftmost reel first.
using PayLine = std::array<int, REELS>;

/// The symbols under a line, leftmost reel first.
using LineSymbols = std::array<int, REELS>;

constexpr LineSymbols symbolsOnLine(const Matrix& matrix, const PayLine& line) {
    return {matrix.getElement(line[0], 1), matrix.getElement(line[1], 2), matrix.getElement(line[2], 3),
            matrix.getElement(line[3], 4), matrix.getElement(line[4], 5)};
}

}  // namespace slots
