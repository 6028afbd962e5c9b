/*
 * Draws small scenes offscreen and compares single pixels of the snapshot, and compares the sizes
 * of rendered texts to learn where lines break. Pictures are made on the spot: frameOf() saves a
 * row of pixels as a PNG and loads it through the renderer. The tests hang nodes below root, and
 * pixel() then draws the stage and reads the result. Expected colours follow from the geometry,
 * with images and masks centred on their positions.
 */
#include "platform/desktop/sdl_renderer.hpp"

#include <SDL_image.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <link.h>

#include "platform/desktop/sdl_texture.hpp"
#include "platform/disk_files.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "stage/group.hpp"
#include "stage/stage.hpp"

namespace slots::platform {
namespace {

constexpr SDL_Color WHITE{255, 255, 255, 255};
constexpr SDL_Color CLEAR{0, 0, 0, 0};
constexpr Box SCREEN{0, 0, 480, 320};

// Allows a difference of 3 per channel for rounding in blending and filtering.
auto isColor(int red, int green, int blue) {
    using testing::DoubleNear;
    return testing::ElementsAre(DoubleNear(red, 3), DoubleNear(green, 3), DoubleNear(blue, 3));
}

/// What the graphics driver keeps for the life of the process would count as leaked once SDL unloads it.
void keepLibrariesLoaded() {
    // RTLD_NOLOAD loads nothing new and merely finds the library again, while RTLD_NODELETE marks
    // it to stay. The handle is deliberately not closed.
    const auto keep = [](dl_phdr_info* library, std::size_t, void*) {
        ::dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        // Any other value would end the walk over the libraries.
        return 0;
    };
    ::dl_iterate_phdr(keep, nullptr);
}

struct SdlRendererTest : testing::Test {
    // Runs after the members are built, so what the renderer has loaded by then is included.
    SdlRendererTest() { keepLibrariesLoaded(); }

    /// A picture of one row of pixels.
    stage::Frame frameOf(std::vector<SDL_Color> row, Size size) {
        // A new name for each picture, so that no earlier one is overwritten.
        const auto file = folder.path() / (std::to_string(++pictures) + ".png");
        const int width = static_cast<int>(row.size());
        // The surface borrows the pixels of row without copying them, so row has to outlive it.
        const SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormatFrom(row.data(), width, 1, 32, 4 * width, SDL_PIXELFORMAT_RGBA32));
        IMG_SavePNG(surface.get(), file.c_str());
        return {.texture = renderer.loadTexture(file), .size = size};
    }
    std::array<double, 3> pixel(int x, int y) {
        stage.draw();
        const auto shot = renderer.snapshot();
        // Three bytes per pixel, row by row: in a shot 480 wide, (240, 20) starts at 3 * (20 * 480
        // + 240) = 29520.
        const auto* rgb = &shot.rgb.at(3 * (y * shot.size.width + x));
        return {1.0 * rgb[0], 1.0 * rgb[1], 1.0 * rgb[2]};
    }

    TemporaryFolder folder;
    int pictures = 0;
    SdlRenderer renderer{{.screen = {480, 320}, .offscreen = true}, defaultResourceFolder()};
    CallQueue calls;
    // Needs the renderer and the queue before it, and root after it refers to one of its layers.
    stage::Stage stage{renderer, calls, stage::Scaling::stretch};
    stage::Group& root = stage.topLayer();
};

TEST_F(SdlRendererTest, DrawsAMaskedRotatedTranslucentScene) {
    root.addRect(SCREEN, Color{0, 0, 1});
    const auto group = root.addGroup({240, 160});
    group->addImage(frameOf({{255, 0, 0, 255}}, {400, 400}));
    group->alpha = 0.5;
    group->rotation = 90;  // the mask's left end turns to the top, and both ends leave the screen
    const SDL_Color half{255, 255, 255, 128};
    // Six pixels over 360 units make 60 each. Turned and centred on y = 160, the mask runs from
    // -20 to 340: white down to 100, half down to 220, clear below. At y = 160 red keeps 0.5 * 0.5
    // = 0.25, about 64. Across, it covers x from 190 to 290.
    group->mask = stage::Mask{frameOf({WHITE, WHITE, half, half, CLEAR, CLEAR}, {360, 100})};

    EXPECT_THAT(pixel(240, 20), isColor(128, 0, 127));
    EXPECT_THAT(pixel(240, 160), isColor(64, 0, 191));
    EXPECT_THAT(pixel(240, 300), isColor(0, 0, 255));
    EXPECT_THAT(pixel(300, 20), isColor(0, 0, 255)) << "beside the mask";
}

TEST_F(SdlRendererTest, MasksNestInsideAClip) {
    const auto outer = root.addGroup();
    outer->clip = Box{0, 0, 480, 100};
    const auto masked = outer->addGroup();
    masked->mask = stage::Mask{frameOf({WHITE}, {200, 320}), {100, 160}};
    const auto inner = masked->addGroup();
    // The masks cover x from 0 to 200 and from 100 to 300, and the clip ends at y = 100. Green may
    // show only where all three overlap, and each black point below lies outside just one of them.
    inner->mask = stage::Mask{frameOf({WHITE}, {200, 320}), {200, 160}};
    inner->addRect(SCREEN, Color{0, 1, 0});

    EXPECT_THAT(pixel(150, 50), isColor(0, 255, 0));
    for (const auto& [x, y] : {std::pair{50, 50}, {250, 50}, {150, 150}})
        EXPECT_THAT(pixel(x, y), isColor(0, 0, 0));
}

TEST_F(SdlRendererTest, FilteredEdgesDoNotDarkenAndLightAddsUp) {
    root.addRect({0, 0, 480, 160}, Color::white());
    // At x = 240 the filter mixes both pixels equally. If the clear pixel's black counted, the
    // result would be 0.5 * 0.5 + 0.5 = 0.75 of white.
    root.addImage(frameOf({WHITE, CLEAR}, {480, 160}), {240, 80});
    EXPECT_THAT(pixel(240, 80), isColor(255, 255, 255));

    root.addRect({0, 160, 480, 320}, Color::bytes(100, 100, 0));
    // Alpha 128 halves the 200 to about 100, which is added to the (100, 100, 0) beneath.
    root.addImage(frameOf({{200, 0, 200, 128}}, {480, 160}), {240, 240})->blend = Blend::add;
    EXPECT_THAT(pixel(240, 240), isColor(200, 100, 100));
}

TEST_F(SdlRendererTest, WrapsTextAndFallsBackForLettersThatAFontLacks) {
    const auto sizeOf = [&](std::string text, std::string font, int wrapWidth = 0) {
        return renderer.renderText({std::move(text), std::move(font), 20, wrapWidth})->size();
    };
    EXPECT_GT(sizeOf("one two three", "body", 60).height, 2 * sizeOf("one two three", "body").height);
    // Equal sizes show that the Cyrillic letters were taken from the other font.
    EXPECT_EQ(sizeOf("Бонус", "display"), sizeOf("Бонус", "bodyBold"));
    EXPECT_THROW(sizeOf("a", "unknown"), std::runtime_error);
    EXPECT_EQ(renderer.loadTexture(folder.path() / "absent.png"), nullptr);
}

TEST_F(SdlRendererTest, BreaksALongPathAfterASlashAndNotWithinAName) {
    const auto sizeOf = [&](std::string text, int wrapWidth) {
        return renderer.renderText({std::move(text), "body", 20, wrapWidth})->size();
    };
    // Room for all but the end of the file's name.
    const int room = sizeOf("/home/player/.local/share/slots/mail/message-", 0).width + 1;
    // A break after the hyphen would fit in this room as well. The second text has its break
    // written in and no wrapping, so equal sizes mean the slash was chosen.
    EXPECT_EQ(sizeOf("/home/player/.local/share/slots/mail/message-1.eml", room),
              sizeOf("/home/player/.local/share/slots/mail/\nmessage-1.eml", 0));
}

}  // namespace
}  // namespace slots::platform
