/*
 * Arranges frames on one sheet and copies their pixels there. Packing tries a range of widths and
 * keeps the most compact result; it works in units, and pasting multiplies by the density. Both
 * use the same PADDING, so the rim that paste draws fits the space that shelve left.
 */
#include "bake/draw/atlas.hpp"

#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/json_reader.hpp"

namespace slots::bake {
namespace {

constexpr int PADDING = 1;
/// 4096 pixels at "@2x".
constexpr int LONGEST_SIDE = 2048;
constexpr int WIDTH_STEP = 64;

/// Rows of frames, the tallest first; each frame goes into the first row that has room.
Atlas shelve(const std::vector<PixelSize>& frames, const std::vector<std::size_t>& order, int width) {
    Atlas atlas{.cells = std::vector<Atlas::Cell>(frames.size())};
    // For each row, the x of its free end and the y of its top.
    std::vector<Atlas::Cell> shelfEnds;
    for (const std::size_t index : order) {
        const PixelSize padded{frames[index].width + 2 * PADDING, frames[index].height + 2 * PADDING};
        // Checking the width is enough: frames come tallest first, so each fits the height of an
        // earlier row. At width 64, frames of 30x20, 30x10 and 30x8 land at (1,1), (33,1) and
        // (1,23), in an atlas of 64x32.
        auto end =
            std::ranges::find_if(shelfEnds, [&](const auto& cell) { return cell.x + padded.width <= width; });
        if (end == shelfEnds.end()) {
            end = shelfEnds.insert(end, Atlas::Cell{.x = 0, .y = atlas.size.height});
            atlas.size.height += padded.height;
        }
        atlas.cells[index] = {end->x + PADDING, end->y + PADDING, frames[index]};
        end->x += padded.width;
        atlas.size.width = std::max(atlas.size.width, end->x);
    }
    return atlas;
}

}  // namespace

Atlas Atlas::pack(const std::vector<PixelSize>& frames) {
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so frames of equal height keep their order and the same input gives the same sheet.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return frames[index].height; });

    std::optional<Atlas> best;
    const auto girth = [](const Atlas& atlas) { return atlas.size.width + atlas.size.height; };
    for (int width = WIDTH_STEP; width <= LONGEST_SIDE; width += WIDTH_STEP) {
        Atlas atlas = shelve(frames, order, width);
        // A frame wider than the trial width still gets a row of its own, so the size reached is
        // checked and not the width tried.
        if (std::max(atlas.size.width, atlas.size.height) > LONGEST_SIDE) continue;
        // On a tie the narrower width, tried first, stays.
        if (!best || girth(atlas) < girth(*best)) best = std::move(atlas);
    }
    if (!best) throw DataError("the frames do not fit a sheet of 2048 by 2048 units");
    return *best;
}

// The frame must measure its cell's size times the density, or it would run over its neighbours.
void paste(Image& sheet, const Image& frame, const Atlas::Cell& cell, int density) {
    const int rim = PADDING * density;
    for (int y = -rim; y < frame.height() + rim; ++y) {
        // Rows outside the frame repeat the nearest one: at density 2, rows -2 and -1 copy row 0.
        const std::uint32_t* from = frame.row(std::clamp(y, 0, frame.height() - 1));
        std::uint32_t* to = sheet.row(cell.y * density + y) + static_cast<std::ptrdiff_t>(cell.x) * density;
        std::fill_n(to - rim, rim, from[0]);
        std::fill_n(std::copy_n(from, frame.width(), to), rim, from[frame.width() - 1]);
    }
}

}  // namespace slots::bake
