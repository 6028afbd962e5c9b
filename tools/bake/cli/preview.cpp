/*
 * Gathers frames for a contact sheet and draws them all on one PNG page. The collecting functions
 * return frames whose layers are still to be rendered, either from the sheet recipes or from a
 * small layer made on the spot. saveContactSheet takes such a list, gives each frame a cell, and
 * renders both the frame and its label through one Easel. Positions stay in units until show
 * multiplies them by DENSITY.
 */
#include "bake/cli/preview.hpp"

#include <algorithm>

#include "bake/draw/easel.hpp"
#include "bake/recipe/expander.hpp"
#include "base/layout.hpp"

namespace slots::bake {
namespace {

// Pixels per unit of the saved page: a picture of 64 units takes 128 pixels. The lengths below are
// in units.
constexpr int DENSITY = 2;
constexpr double PAGE_WIDTH = 1150;
constexpr double NARROWEST_CELL = 44;
constexpr double LABEL_HEIGHT = 11;
constexpr double GAP = 4;

// The frame gets the size cut to whole units, while the expander gets it uncut.
Frame frameOf(const Studio& studio, const std::string& name, const Json& layer, Size size) {
    Expander expander{Evaluator(studio.library())};
    return {name, "preview", {int(size.width), int(size.height)}, within(name, [&] {
                return expander.expand(layer, restingScope(), size);
            })};
}

/// Rows from left to right; each cell has room for its label.
std::vector<Box> cellsOf(const std::vector<Frame>& frames) {
    std::vector<Box> cells;
    Point next{GAP, GAP};
    double bottom = 0;
    for (const Frame& frame : frames) {
        const Size size{std::max<double>(frame.size.width, NARROWEST_CELL), frame.size.height + LABEL_HEIGHT};
        // With three cells 500 wide, the first two start at 4 and 508; the third would start at
        // 1012 and end past 1150, so it opens a new row. A cell wider than the page still gets
        // placed, alone in its row.
        if (next.x + size.width > PAGE_WIDTH) next = {GAP, bottom + GAP};
        cells.push_back(Box::at(next, size));
        next.x += size.width + GAP;
        // Taken over all cells so far, so the next row starts below the tallest one and not just
        // below the last.
        bottom = std::max(bottom, cells.back().yMax);
    }
    return cells;
}

}  // namespace

std::vector<Frame> framesStartingWith(const Studio& studio, const std::vector<std::string>& prefixes) {
    std::vector<Frame> frames;
    for (const std::string& prefix : prefixes) {
        for (const SheetRecipe& sheet : studio.sheets()) {
            const std::string folder = sheet.label() + "/";
            // Skips expanding a sheet that cannot match. The prefix may be shorter than the
            // folder, as "pack/", or reach into it, as "pack/sheet/fr", so both directions are
            // tested. An empty prefix lets every sheet through.
            if (!folder.starts_with(prefix) && !prefix.starts_with(folder)) continue;
            for (Frame& frame : sheet.expand()) {
                // A frame that matches two prefixes is listed twice, in the order of the prefixes.
                if ((folder + frame.name).starts_with(prefix)) frames.push_back(std::move(frame));
            }
        }
    }
    return frames;
}

std::vector<Frame> themePreviews(const Studio& studio, const std::vector<std::string>& themes) {
    std::vector<Frame> frames;
    for (const std::string& theme : themes) {
        const Json layer = Json::Object{{"use", "themePreview"}, {"theme", theme}};
        frames.push_back(frameOf(studio, theme, layer, {CW + IPHONE_5_ADDED_WIDTH, CH}));
    }
    return frames;
}

std::vector<Frame> picturePreviews(const Studio& studio, const std::vector<std::string>& names) {
    std::vector<Frame> frames;
    frames.reserve(names.size());
    // The name serves twice: as the label and, as a JSON string, as the layer to expand.
    for (const std::string& name : names) frames.push_back(frameOf(studio, name, name, {64, 64}));
    return frames;
}

void saveContactSheet(Studio& studio, const std::vector<Frame>& frames, const std::filesystem::path& file) {
    if (frames.empty()) throw DataError("nothing to preview");
    const std::vector<Box> cells = cellsOf(frames);
    Box page;
    for (const Box& cell : cells) page = page.united(cell);
    // The cells start at GAP, so adding GAP at the far ends gives the page the same margin on all
    // sides.
    const Image image(int(page.xMax + GAP) * DENSITY, int(page.yMax + GAP) * DENSITY);
    const Context cr = image.context();
    cairo_set_source_rgb(cr.get(), 0.27, 0.3, 0.36);
    cairo_paint(cr.get());

    Easel easel(studio.pictures(), studio.library().sources().art);
    const auto show = [&](const Frame& frame, double x, double y) {
        const Image pixels = within(frame.origin + ": " + frame.name,
                                    [&] { return easel.render(frame.layer, frame.size, DENSITY); });
        // A faint backing shows how far the frame's box reaches where its art is transparent.
        cairo_set_source_rgba(cr.get(), 1, 1, 1, 0.08);
        cairo_rectangle(cr.get(), x * DENSITY, y * DENSITY, pixels.width(), pixels.height());
        cairo_fill(cr.get());
        pixels.setAsSource(cr.get(), x * DENSITY, y * DENSITY);
        cairo_paint(cr.get());
    };
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const Box& cell = cells[index];
        const Json label = Json::Object{
            {"text", frames[index].name}, {"font", "bodyBold"}, {"fontSize", 8}, {"squeeze", 0.6}};
        show(frames[index], cell.xMin, cell.yMin);
        // The label sits at the bottom of the cell, in the strip that cellsOf added to the frame's
        // height.
        show(frameOf(studio, "label", label, {cell.width(), LABEL_HEIGHT}), cell.xMin,
             cell.yMax - LABEL_HEIGHT);
    }
    image.savePng(file);
}

}  // namespace slots::bake
