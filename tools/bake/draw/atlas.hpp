#pragma once

#include <vector>

#include "bake/draw/image.hpp"
#include "base/geometry.hpp"

namespace slots::bake {

/// Where the frames of a sheet lie, in units.
struct Atlas {
    struct Cell {
        int x = 0;
        int y = 0;
        PixelSize size;
    };

    /// Throws a `DataError` when the frames do not fit the largest sheet.
    static Atlas pack(const std::vector<PixelSize>& frames);

    PixelSize size;
    /// In the order of the frames.
    std::vector<Cell> cells;
};

/// Copies a frame into its cell and repeats its edges around it, so that filtering never reads a neighbour.
void paste(Image& sheet, const Image& frame, const Atlas::Cell& cell, int density);

}  // namespace slots::bake
