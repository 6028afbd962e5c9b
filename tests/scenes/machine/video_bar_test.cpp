/*
 * Measures the bar from the draw list of the headless renderer. The test fills the counters, has a
 * frame drawn and builds a Bar, which turns the vertices back into quads in content units. A node
 * is matched to its quads by its bounds, and the alpha of the PNG behind a quad tells which part
 * of it is painted. The resulting boxes are compared for room at the screen's edge, between
 * controls and beside captions, and single pixels for room inside a button's rim. A Bar is a
 * snapshot: after a change of layout it takes a new frame and a new Bar.
 */
#include <cmath>
#include <map>
#include <numbers>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <png.h>

#include "platform/device.hpp"
#include "stage/image.hpp"
#include "stage/node.hpp"
#include "stage/stage.hpp"
#include "tour/harness.hpp"
#include "widgets/bitmap_counter_widget.hpp"

// The bar of the video machines, drawn on every device with the longest numbers, as a player sees it: the
// painted pixels of each control, not the frames around them, which have room for shadows.
namespace slots::tour {
namespace {

using platform::HeadlessRenderer;

// In content units.
constexpr double EDGE = 3;      // from the edge of the screen
constexpr double GAP = 3;       // between two controls, a counter and a button, or a counter and its caption
constexpr double INSIDE = 4.5;  // from a caption's painted pixels to its button's outline, past its rim

// A decoded picture, four bytes a pixel, row after row without padding. In a picture 10 wide,
// pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. at() checks no bounds, so callers clamp or
// limit their coordinates first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

const Pixels& decoded(const std::string& file) {
    // Kept for the whole run, since the same pictures come back for each device and line count.
    // References to a map's elements survive later insertions, so callers may hold on to what they
    // get.
    static std::map<std::string, Pixels> cache;
    if (const auto found = cache.find(file); found != cache.end()) return found->second;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw std::runtime_error("cannot read " + file);
    // Set between the two reads: the header is known by now, and both the buffer size below and
    // the conversion on reading depend on this format.
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    pixels.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr))
        throw std::runtime_error("cannot decode " + file);
    return cache[file] = std::move(pixels);
}

bool isPainted(const std::uint8_t* rgba) {
    // At least half opaque, so faint shadows and the soft outer fringe of an edge do not count.
    return rgba[3] >= 128;
}

/// One picture drawn in the last frame, in content units.
struct Quad {
    // Borrowed from the renderer's draw, so a quad must not be used after its game is gone.
    const platform::Texture* texture = nullptr;
    Box screen;
    Box uv;

    /// Whether the pixel under `point` is painted; false outside the quad.
    bool paints(Point point) const {
        if (!screen.contains(point)) return false;
        const Pixels* pixels = pixelsOf();
        if (pixels == nullptr) return false;
        // Goes from the place in the quad to the same place in its part of the picture. With a
        // screen range of 10 to 30, a uv range of 0.5 to 1 and a picture 100 wide, x = 20 gives
        // 0.5 + 0.5 * 0.5 = 0.75, pixel 75.
        const int x = static_cast<int>((uv.xMin + (point.x - screen.xMin) / screen.width() * uv.width()) *
                                       pixels->width);
        const int y = static_cast<int>((uv.yMin + (point.y - screen.yMin) / screen.height() * uv.height()) *
                                       pixels->height);
        // A point on the far edge can give an index equal to the width or height, one past the
        // last pixel, hence the clamp.
        return isPainted(
            pixels->at(std::clamp(x, 0, pixels->width - 1), std::clamp(y, 0, pixels->height - 1)));
    }

    /// The centres of the painted pixels.
    std::vector<Point> paintedPoints() const {
        // The reverse of the mapping in paints(), with half a pixel added to reach the centre. In
        // the same example pixel 75 lies at 10 + (0.755 - 0.5) / 0.5 * 20 = 20.2. The list stays
        // empty for a quad without a PNG.
        std::vector<Point> points;
        const Pixels* pixels = pixelsOf();
        if (pixels == nullptr) return points;
        for (int y = static_cast<int>(uv.yMin * pixels->height);
             y < static_cast<int>(uv.yMax * pixels->height); ++y)
            for (int x = static_cast<int>(uv.xMin * pixels->width);
                 x < static_cast<int>(uv.xMax * pixels->width); ++x)
                if (isPainted(pixels->at(x, y)))
                    points.push_back(
                        {screen.xMin + ((x + 0.5) / pixels->width - uv.xMin) / uv.width() * screen.width(),
                         screen.yMin +
                             ((y + 0.5) / pixels->height - uv.yMin) / uv.height() * screen.height()});
        return points;
    }

    const Pixels* pixelsOf() const {
        // The cast also gives null for a quad drawn without a texture. Callers treat a null result
        // as nothing painted.
        const auto* picture = dynamic_cast<const HeadlessRenderer::Picture*>(texture);
        if (picture == nullptr || !picture->source.ends_with(".png")) return nullptr;
        return &decoded(picture->source);
    }

    /// The smallest box around the pixels that `keep` accepts, or nothing.
    template <class Keep>
    std::optional<Box> pixelsWhere(Keep keep, Box within) const {
        const auto* picture = dynamic_cast<const HeadlessRenderer::Picture*>(texture);
        if (picture == nullptr || !picture->source.ends_with(".png")) return std::nullopt;
        const Pixels& pixels = decoded(picture->source);
        // Picture fractions per content unit, used in both directions: multiplied to find the
        // pixels to scan, divided to bring a found pixel back to the screen.
        const double toU = uv.width() / screen.width();
        const double toV = uv.height() / screen.height();
        const auto column = [&](double x) { return (uv.xMin + (x - screen.xMin) * toU) * pixels.width; };
        const auto row = [&](double y) { return (uv.yMin + (y - screen.yMin) * toV) * pixels.height; };
        // The start is rounded down and the end up, so pixels cut by the border of `within` are
        // scanned too. For a picture 100 wide drawn over 0 to 50, a range of 10.2 to 30.3 covers
        // columns 20.4 to 60.6 and scans 20 to 60. The result can therefore reach past `within` by
        // a part of a pixel.
        const int x0 = static_cast<int>(column(std::max(within.xMin, screen.xMin)));
        const int x1 = static_cast<int>(std::ceil(column(std::min(within.xMax, screen.xMax))));
        const int y0 = static_cast<int>(row(std::max(within.yMin, screen.yMin)));
        const int y1 = static_cast<int>(std::ceil(row(std::min(within.yMax, screen.yMax))));
        std::optional<Box> found;
        for (int y = std::max(0, y0); y < std::min(y1, pixels.height); ++y)
            for (int x = std::max(0, x0); x < std::min(x1, pixels.width); ++x)
                if (keep(pixels.at(x, y))) {
                    // The full area of the pixel and not its centre, so that the gaps measured
                    // later run from painted edge to painted edge.
                    const Box pixel{
                        screen.xMin + (x / static_cast<double>(pixels.width) - uv.xMin) / toU,
                        screen.yMin + (y / static_cast<double>(pixels.height) - uv.yMin) / toV,
                        screen.xMin + ((x + 1) / static_cast<double>(pixels.width) - uv.xMin) / toU,
                        screen.yMin + ((y + 1) / static_cast<double>(pixels.height) - uv.yMin) / toV};
                    found = found ? found->united(pixel) : pixel;
                }
        return found;
    }
};

/// The pale violet of the captions in the wells.
bool isCaption(const std::uint8_t* rgba) {
    // Blue has to exceed green by more than 10, which keeps out white and greys: for 255, 255, 255
    // the last test is 255 > 265. A pixel of 180, 170, 230 passes.
    return rgba[3] >= 128 && rgba[0] >= 150 && rgba[1] >= 150 && rgba[2] >= 200 && rgba[2] > rgba[1] + 10;
}

// A negative `by` shrinks the box, which is how the margin at the screen's edge is taken off.
Box grown(Box box, double by) {
    return {box.xMin - by, box.yMin - by, box.xMax + by, box.yMax + by};
}
bool meets(Box one, Box other) {
    // Strict comparisons: boxes that merely touch do not meet, so a gap of exactly the required
    // size passes.
    return one.xMin < other.xMax && other.xMin < one.xMax && one.yMin < other.yMax && other.yMin < one.yMax;
}
bool holds(Box outer, Box inner) {
    // Shared edges count as inside, unlike in meets().
    return inner.xMin >= outer.xMin && inner.yMin >= outer.yMin && inner.xMax <= outer.xMax &&
           inner.yMax <= outer.yMax;
}
std::string shown(Box box) {
    return fmt::format("{:.1f}..{:.1f} x {:.1f}..{:.1f}", box.xMin, box.xMax, box.yMin, box.yMax);
}

class Bar {
public:
    // Reads the draws of the last frame, so a frame must have been drawn with the layout to be
    // measured. Keeps a reference to the game, which has to outlive the Bar.
    explicit Bar(Harness& game) : game_(game) {
        const stage::Transform toPixels = game.app().stage.viewport();
        const auto toContent = [&](const platform::Vertex& vertex) {
            // Undoes the viewport's shift and scale. The boxes of the nodes are in content units,
            // and so are the limits at the top, whatever the device's resolution.
            return Point{(vertex.x - toPixels.tx) / toPixels.a, (vertex.y - toPixels.ty) / toPixels.d};
        };
        // Four vertices in a row make one quad; a remainder of fewer than four is ignored.
        for (const HeadlessRenderer::Draw& draw : game.device().renderer.draws)
            for (std::size_t first = 0; first + 4 <= draw.vertices.size(); first += 4) {
                Quad quad{.texture = draw.texture,
                          .screen = Box::at(toContent(draw.vertices[first]), {}),
                          .uv = Box::at({draw.vertices[first].u, draw.vertices[first].v}, {})};
                for (std::size_t corner = first + 1; corner < first + 4; ++corner) {
                    // Uniting the corners one by one gives the box around them in whatever order
                    // they were emitted.
                    quad.screen = quad.screen.united(Box::at(toContent(draw.vertices[corner]), {}));
                    quad.uv = quad.uv.united(Box::at({draw.vertices[corner].u, draw.vertices[corner].v}, {}));
                }
                quads_.push_back(quad);
            }
        screen_ = game.app().stage.visibleBounds();
    }

    Box screen() const { return screen_; }

    /// The painted pixels of the node, and of its children when it has any.
    Box painted(const std::string& name) const {
        const Box bounds = game_.find(name)->contentBounds();
        const bool whole = game_.find(name)->asGroup() == nullptr;
        std::optional<Box> found;
        for (const Quad& quad : quads_) {
            // A node without children is drawn by a quad that fills its bounds. A group, such as a
            // counter with its digits, is drawn by smaller quads within them, and a background
            // that reaches beyond the bounds is left out. The 0.05 allows for rounding.
            const bool drawsIt = whole ? near(quad.screen, bounds) : holds(grown(bounds, 0.05), quad.screen);
            if (!drawsIt) continue;
            if (const std::optional<Box> pixels = quad.pixelsWhere(isPainted, quad.screen))
                found = found ? found->united(*pixels) : *pixels;
        }
        // Throws instead of returning an empty box, which would pass the checks for room without
        // having measured anything.
        if (!found) throw std::runtime_error("nothing painted for " + name);
        return *found;
    }

    /// The picture that draws a node without children.
    const Quad& quadOf(const std::string& name) const {
        const Box bounds = game_.find(name)->contentBounds();
        // The first match in drawing order wins if several quads fill the same bounds.
        for (const Quad& quad : quads_)
            if (near(quad.screen, bounds)) return quad;
        throw std::runtime_error("nothing drawn for " + name);
    }

    /// A painted pixel of `inner` that lies less than `margin` inside the outline of `outer`, if any.
    std::optional<Point> strayPixel(const std::string& inner, const std::string& outer, double margin) const {
        const Quad& around = quadOf(outer);
        for (const Point point : quadOf(inner).paintedPoints())
            for (const double angle : {0, 45, 90, 135, 180, 225, 270, 315}) {
                const double radians = angle * std::numbers::pi / 180;
                // Probes eight points on a circle of radius `margin` around the pixel; if one of
                // them falls on an unpainted part of `outer`, the pixel is too close to the
                // outline. For a margin of 4.5 the probe at 45 degrees lies 3.18 to the side and
                // 3.18 along y. This follows round and slanted outlines, which a comparison of
                // boxes would not.
                if (!around.paints(
                        {point.x + margin * std::cos(radians), point.y + margin * std::sin(radians)}))
                    return point;
            }
        return std::nullopt;
    }

    /// The caption painted beneath `area`, on whatever lies under it.
    std::optional<Box> caption(Box area) const {
        std::optional<Box> found;
        for (const Quad& quad : quads_)
            if (meets(quad.screen, area))
                if (const std::optional<Box> pixels = quad.pixelsWhere(isCaption, area))
                    found = found ? found->united(*pixels) : *pixels;
        return found;
    }

private:
    static bool near(Box one, Box other) {
        // The quads were computed back from vertices in screen pixels, so their edges can differ
        // from the node's bounds by a rounding error.
        constexpr double CLOSE = 0.05;
        return std::abs(one.xMin - other.xMin) < CLOSE && std::abs(one.xMax - other.xMax) < CLOSE &&
               std::abs(one.yMin - other.yMin) < CLOSE && std::abs(one.yMax - other.yMax) < CLOSE;
    }

    Harness& game_;
    std::vector<Quad> quads_;
    Box screen_;
};

void drawCounter(Harness& game, const std::string& name, Credits value) {
    // Writes to the widget directly, so a counter can show a number that no spin or bet has to
    // produce first.
    dynamic_cast<BitmapCounterWidget&>(*game.find(name)).drawValue(value);
}

struct Case {
    std::string edition;
    std::string middleKey;  // the button between the paytable and Double

    // GoogleTest finds this by argument lookup and prints the edition where it would otherwise
    // dump the bytes of the struct.
    friend void PrintTo(const Case& given, std::ostream* out) { *out << given.edition; }
};

class VideoBar : public testing::TestWithParam<Case> {};

TEST_P(VideoBar, GivesEveryControlItsRoomOnEveryDevice) {
    const Case& given = GetParam();
    // This edition starts from the lobby and has to enter a machine; the other is waited for
    // without that step.
    const bool hasLobby = given.edition == "ombrel";
    for (const std::string& device : platform::deviceNames()) {
        Harness game({.edition = given.edition,
                      .device = device,
                      .level = hasLobby ? std::optional{300} : std::nullopt,
                      .balance = Credits{2'500'000'000},
                      .save = [](UserRecord& user) { user.settings.gotBonusForRateApp = true; },
                      .blankScenes = {"scenes.lobby"}},
                     [](const std::string& /*picture*/) {});
        if (hasLobby) game.enterMachine("asia");
        game.waitForNode("spinBtn");
        // One count with two digits and one with a single digit, because the counter's painted box
        // changes with its length and the gaps around it must hold for both.
        for (const int lines : {20, 9}) {
            SCOPED_TRACE(fmt::format("{}, {} lines", device, lines));
            drawCounter(game, "linesLabel", Credits{lines});
            for (const char* counter : {"betSizeLabel", "totalBetLabel", "winLabel"})
                drawCounter(game, counter, Credits{88'888'888'888});
            // The order matters: the new values settle, then a frame is drawn, and the Bar is
            // built last from that frame's draws.
            game.wait(100ms);
            game.picture("bar");  // draws a frame
            const Bar bar(game);

            const std::vector<std::string> controls{
                "decreaseLinesBtn", "linesLabel",    "increaseLinesBtn", "decreaseBetBtn", "betSizeLabel",
                "increaseBetBtn",   "totalBetLabel", "winLabel",         "spinBtn",        "turboBtn",
                "paytableBtn",      given.middleKey, "doubleBtn"};
            std::map<std::string, Box> painted;
            for (const std::string& name : controls) {
                painted[name] = bar.painted(name);
                EXPECT_TRUE(holds(grown(bar.screen(), -EDGE), painted[name]))
                    << name << " at " << shown(painted[name]) << " is off or at the edge of "
                    << shown(bar.screen());
            }
            // Takes each pair once. Both boxes grow by half the gap, so they meet when less than
            // GAP lies between them on both axes: edges at 20 and 22 become 21.5 and 20.5 and
            // overlap, while 20 and 23 both become 21.5 and pass.
            for (auto one = controls.begin(); one != controls.end(); ++one)
                for (auto other = std::next(one); other != controls.end(); ++other)
                    EXPECT_FALSE(meets(grown(painted[*one], GAP / 2), grown(painted[*other], GAP / 2)))
                        << *one << " at " << shown(painted[*one]) << " and " << *other << " at "
                        << shown(painted[*other]);

            for (const char* counter : {"linesLabel", "betSizeLabel", "totalBetLabel", "winLabel"}) {
                const Box digits = painted[counter];
                // Looks in the rows of the digits, from 30 units to their left as far as their
                // right edge. The part under the digits is included so that a caption running into
                // them is found and fails the gap below.
                const std::optional<Box> caption =
                    bar.caption({digits.xMin - 30, digits.yMin, digits.xMax, digits.yMax});
                ASSERT_TRUE(caption.has_value()) << "no caption left of " << counter;
                EXPECT_LE(caption->xMax + GAP, digits.xMin)
                    << counter << " at " << shown(digits) << " and its caption at " << shown(*caption);
            }
            for (const auto& [button, caption] :
                 {std::pair{"turboBtn", "turboLabelSprite"}, std::pair{"doubleBtn", "doubleLabelSprite"}})
                if (const std::optional<Point> stray = bar.strayPixel(caption, button, INSIDE))
                    ADD_FAILURE() << caption << " paints " << stray->x << ", " << stray->y
                                  << " on or beyond the rim of " << button << " at "
                                  << shown(painted[button]);
        }
    }
}

// The button in the middle differs by edition, so it comes with the case. The edition also becomes
// the end of the test's name, where GoogleTest allows no spaces or punctuation such as dashes.
INSTANTIATE_TEST_SUITE_P(Editions, VideoBar,
                         testing::Values(Case{"ombrel", "maxBetBtn"}, Case{"ostrelle", "getBtn"}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.edition; });

}  // namespace
}  // namespace slots::tour
