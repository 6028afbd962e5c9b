// A machine-like frame through the stage and through a bare SDL loop, in turns, so that both meet the same
// load.

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "bench/allocations.hpp"
#include "bench/frames.hpp"
#include "platform/desktop/sdl_renderer.hpp"
#include "platform/desktop/sdl_texture.hpp"
#include "platform/disk_files.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "stage/group.hpp"
#include "stage/scope.hpp"
#include "stage/stage.hpp"

namespace slots::bench {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr PixelSize SCREEN{1136, 640};
// Pixels for each content unit: the screen of 1136 by 640 pixels is 568 by 320 units.
constexpr double DENSITY = 2;
// Units left of content x = 0. With as much on the right, 568 - 2 * 44 leaves 480 for the content.
constexpr double SIDE_MARGIN = 44;
// Run before measuring, so that first-time work in the stage stays out of the results.
constexpr int WARM_UP_FRAMES = 10;

/// Quads of one texture, in content units.
struct Layer {
    std::shared_ptr<platform::Texture> texture;
    std::vector<Box> boxes;
    bool scrolls = false;
};

// Runs from 0 to 19 units and starts again, so frame 41 gives 1. The stage and the bare loop both
// take their scroll from here.
double scrollAt(std::int64_t frame) {
    return static_cast<double>(frame % 20);
}

// Builds the picture that both sides draw, from back to front: one background, 20 large tiles and
// 100 small ones. The textures take a detour through PNG files in the folder because the renderer
// loads them by path.
std::vector<Layer> machineLayers(platform::Renderer& renderer, const std::filesystem::path& folder) {
    const auto texture = [&](int width, int height) {
        // Named by width alone, so each texture needs a width of its own.
        const auto file = folder / (std::to_string(width) + ".png");
        const platform::SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 230));
        IMG_SavePNG(surface.get(), file.c_str());
        return renderer.loadTexture(file);
    };
    const auto grid = [](int columns, int rows, double side) {
        std::vector<Box> boxes;
        for (int index = 0; index < columns * rows; ++index) {
            const int row = index / columns;
            // With 5 columns of side 80, index 7 is column 2 of row 1 and lands at (200, 80).
            boxes.push_back(Box::at({40 + index % columns * side, row * side}, {side, side}));
        }
        return boxes;
    };
    // Each texture has two pixels for a unit, 160 for a side of 80 and 32 for a side of 16, so at
    // this density it is drawn unscaled.
    return {{texture(SCREEN.width, SCREEN.height), {Box::at({-SIDE_MARGIN, 0}, {568, 320})}},
            {texture(160, 160), grid(5, 4, 80), true},
            {texture(32, 32), grid(25, 4, 16)}};
}

// The yardstick: the same quads given straight to SDL, with one geometry call for each layer. It
// holds only a reference to the layers, which must outlive it.
class BareLoop {
public:
    BareLoop(SDL_Renderer* renderer, const std::vector<Layer>& layers)
        : renderer_(renderer), layers_(layers) {}

    void frame() {
        ++frame_;
        SDL_RenderClear(renderer_);
        for (const auto& layer : layers_) {
            // Clearing keeps the capacity, so later frames reuse the memory of the first.
            vertices_.clear();
            indices_.clear();
            for (const Box& box : layer.boxes) addQuad(box, layer.scrolls ? scrollAt(frame_) : 0);
            // The cast is unchecked and holds only for textures that came from the SDL renderer.
            SDL_RenderGeometry(renderer_, static_cast<platform::SdlTexture&>(*layer.texture).native(),
                               vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size()));
        }
    }

private:
    void addQuad(Box box, double scroll) {
        // Two triangles over four corners. The indices must go in before the vertices, whose count
        // so far is the base: the second quad gets 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices_.push_back(static_cast<int>(vertices_.size()) + corner);
        for (const SDL_FPoint uv : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            // The texture coordinate also picks the corner. The background runs from -44 to 524
            // units, which gives pixels 0 and 1136.
            const auto x = static_cast<float>((box.xMin + uv.x * box.width() + SIDE_MARGIN) * DENSITY);
            const auto y = static_cast<float>((box.yMin + uv.y * box.height() + scroll) * DENSITY);
            vertices_.push_back({{x, y}, {255, 255, 255, 255}, uv});
        }
    }

    SDL_Renderer* renderer_;
    const std::vector<Layer>& layers_;
    std::int64_t frame_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Makes one group for each layer, in the same order as the bare loop draws them. Images are placed
// by their centre, not by a corner.
void populate(stage::Scope& scope, const std::vector<Layer>& layers) {
    for (const auto& layer : layers) {
        const auto group = scope.stage().topLayer().addGroup();
        for (const Box& box : layer.boxes)
            group->addImage({.texture = layer.texture, .size = box.size()}, box.centre());
        // Moves the group as a whole and leaves its images alone. The callback refers to the scope
        // and reads the stage's own frame number.
        if (layer.scrolls)
            scope.onFrame([&scope, group](Millis) { group->y = scrollAt(scope.stage().frame()); });
    }
}

Millis timeFrame(platform::SdlRenderer& renderer, const auto& frame) {
    const auto start = RealClock::now();
    frame();
    // Inside the timing, so that both sides pay for the same pixel and neither leaves queued
    // drawing to the other.
    finishFrame(renderer);
    return RealClock::now() - start;
}

// Takes a copy, since it sorts. Needs at least one value; of an even number it takes the upper
// middle, index 200 of 400.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void stageAgainstBareLoop(benchmark::State& state) {
    const platform::TemporaryFolder folder;
    platform::SdlRenderer renderer({.screen = SCREEN, .offscreen = true}, platform::defaultResourceFolder());
    auto* sdl = renderer.display().renderer();
    const auto layers = machineLayers(renderer, folder.path());
    CallQueue calls;
    stage::Stage stage(renderer, calls, stage::Scaling::letterbox);
    stage::Scope scope(stage);
    populate(scope, layers);
    BareLoop bare(sdl, layers);

    std::int64_t allocations = 0;
    Millis ownTime{0};
    // Measures the stage's own share within the frame: the inner clock stops before finishFrame,
    // and allocations are counted around step and draw only, so the growing lists of times do not
    // show up.
    const auto stageFrame = [&] {
        const auto start = RealClock::now();
        const auto before = allocationCount();
        stage.step();
        stage.draw();
        allocations += allocationCount() - before;
        ownTime += RealClock::now() - start;
    };
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) timeFrame(renderer, stageFrame);
    // Drops what the warm-up frames added to both totals.
    allocations = 0;
    ownTime = Millis{0};

    std::vector<double> stageTimes;
    std::vector<double> bareTimes;
    for ([[maybe_unused]] auto round : state) {
        stageTimes.push_back(timeFrame(renderer, stageFrame).count());
        bareTimes.push_back(timeFrame(renderer, [&] { bare.frame(); }).count());
    }
    // Medians keep a few disturbed frames from shifting the comparison.
    state.counters["stage_ms"] = median(stageTimes);
    state.counters["bare_ms"] = median(bareTimes);
    state.counters["ratio"] = median(stageTimes) / median(bareTimes);
    // A sum over all rounds, which the flag divides by their number.
    state.counters["stage_own_ms"] = {ownTime.count(), benchmark::Counter::kAvgIterations};
    // Left as a total, so one allocation in 400 frames shows as 1 and not as 0.0025.
    state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK(stageAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(400)->UseRealTime();

}  // namespace
}  // namespace slots::bench
