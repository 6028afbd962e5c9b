/*
 * Checks the pixels of baked sheets. A test writes a recipe, bakes it at double density and opens
 * the result as a BakedSheet, which finds a frame through the JSON descriptor and cuts it out of
 * the PNG. Comparing whole frames shows whether two looks differ, and counting inked pixels shows
 * whether something was drawn and where.
 */
#include <gmock/gmock.h>

#include "bake/art/bakery.hpp"
#include "bake/draw/image.hpp"

namespace slots::bake {
namespace {

using testing::IsEmpty;

/// A baked "@2x" sheet, read back as the game reads it.
class BakedSheet {
public:
    // The descriptor gives sizes at density 1, so they are doubled for the "@2x" image.
    // descriptor_ must stay declared before image_, because members are initialised in that order
    // and the image takes its size from it.
    explicit BakedSheet(const std::string& stem)
        : descriptor_(JsonReader::fromFile(stem + ".json")),
          image_(2 * descriptor_["sheet"].get<int>("sheetContentWidth"),
                 2 * descriptor_["sheet"].get<int>("sheetContentHeight")) {
        cairo_surface_t* png = cairo_image_surface_create_from_png((stem + "@2x.png").c_str());
        EXPECT_EQ(cairo_image_surface_get_width(png), image_.width());
        // The PNG is painted onto an Image of the same size, whose rows can then be read as 32-bit
        // pixels with alpha in the top byte.
        const Context cr = image_.context();
        cairo_set_source_surface(cr.get(), png, 0, 0);
        cairo_paint(cr.get());
        cairo_surface_destroy(png);
    }

    /// The frame's pixels row by row, less `inset` pixels on each side (more, when it is negative).
    std::vector<std::uint32_t> pixels(const std::string& name, int inset = 0) const {
        const JsonReader frame =
            descriptor_["sheet"]["frames"].items().at(descriptor_["frameIndex"].get<int>(name) - 1);
        std::vector<std::uint32_t> result;
        // A frame of 30 by 15 covers 60 by 30 pixels. With an inset of -2 the loops also read two
        // pixels beyond each edge, so the frame needs at least that much room around it on the
        // sheet.
        for (int y = inset; y < 2 * frame.get<int>("height") - inset; ++y) {
            const std::uint32_t* row = image_.row(2 * frame.get<int>("y") + y) + 2 * frame.get<int>("x");
            result.insert(result.end(), row + inset, row + 2 * frame.get<int>("width") - inset);
        }
        return result;
    }

    std::ptrdiff_t inked(const std::string& name, int inset = 0) const {
        // A pixel counts as inked when its alpha is above 40 of 255, so faint soft edges are left
        // out.
        return std::ranges::count_if(pixels(name, inset),
                                     [](std::uint32_t pixel) { return pixel >> 24 > 40; });
    }

private:
    JsonReader descriptor_;
    Image image_;
};

using Drawing = Bakery;

TEST_F(Drawing, FramesLieWhereTheDescriptorSaysWithTheirOwnColourAroundThem) {
    writeFrames(
        R"("{c}": {"for": {"c": ["#f00", "#0f0", "#00f"]}, "art": ["{cIndex * 128}", 64], "shape": "rect", "fill": "{c}"})");
    ASSERT_THAT(bake().errors, IsEmpty());
    const BakedSheet sheet(out / "resource/p/1/s");
    // cIndex starts at 1, so the first frame is 128 by 64 in art units, which come out as 60 by 30
    // pixels.
    EXPECT_THAT(sheet.pixels("#f00"), testing::SizeIs(60 * 30));
    // Two pixels around the frame must have its own colour, so that smoothing at its edge cannot
    // mix in a neighbour or the empty background.
    EXPECT_THAT(sheet.pixels("#f00", -2), testing::Each(0xffff0000));
    EXPECT_THAT(sheet.pixels("#0f0", -2), testing::Each(0xff00ff00));
    EXPECT_THAT(sheet.pixels("#00f", -2), testing::Each(0xff0000ff));
}

TEST_F(Drawing, TextStaysInsideItsBox) {
    // k runs from 1 to 4 and picks a text from the list, which also counts from 1. The first two
    // stay on one line and the last two may wrap.
    writeFrames(
        R"("{k}": {"for": {"k": "1..4"}, "size": [80, 40], "inset": 10, "fontSize": 30, "stroke": "ink", "wrap": "{k > 2}",
        "text": "{['2,500,000,000', 'Ёjg', 'Three scatters anywhere start ten free spins', 'Unbreakablylongword'][k]}"})");
    ASSERT_THAT(bake().errors, IsEmpty());
    const BakedSheet sheet(out / "resource/p/1/s");
    for (const char* name : {"1", "2", "3", "4"}) {
        EXPECT_GT(sheet.inked(name), 300) << name;
        // The recipe's inset of 10 is 20 pixels at this density. Equal counts with and without
        // that border mean no ink lies in it, and the count above 300 rules out an empty frame.
        EXPECT_EQ(sheet.inked(name), sheet.inked(name, 20)) << name;
    }
}

TEST_F(Drawing, APressedLookDiffers) {
    // One entry gives two frames, the normal one and the pressed one under the name "down".
    writeFrames(R"("up": {"size": [60, 30], "picture": "fox", "pressed": "down"})");
    ASSERT_THAT(bake().errors, IsEmpty());
    const BakedSheet sheet(out / "resource/p/1/s");
    EXPECT_NE(sheet.pixels("up"), sheet.pixels("down"));
}

TEST_F(Drawing, SymbolSheetsFollowTheReelDataAndEveryFrameMoves) {
    for (const char* file : {"art/themes/pyramid.json", "art/recipes/symbols.json"})
        write(file, *readFile(source / file));
    ASSERT_THAT(bake().errors, IsEmpty());
    const MachineCatalogue machines(root / "data");
    const ReelConfiguration& reels = machines.get("pyramid").reels;
    for (const std::string& name : reels.sheets()) {
        const BakedSheet sheet(out / "resource/pyramid/1" / name);
        std::set<std::vector<std::uint32_t>> looks;
        for (const std::string& frame : reels.framesOnSheet(name)) {
            // At least an eighth of a 160 by 160 square, 3200 pixels, must be inked, so a symbol
            // cannot be missing or tiny.
            EXPECT_GT(sheet.inked(frame), 160 * 160 / 8) << frame;
            // insert reports false for pixels already in the set, so two equal frames on one sheet
            // fail the test.
            EXPECT_TRUE(looks.insert(sheet.pixels(frame)).second) << frame;
        }
    }
}

}  // namespace
}  // namespace slots::bake
