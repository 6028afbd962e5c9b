// What playing costs: the game's own work in a frame, and the memory that visits to the machines leave
// behind.

#include <algorithm>
#include <fstream>
#include <ranges>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "bench/frames.hpp"
#include "bench/texture_census.hpp"
#include "content/machine_catalogue.hpp"
#include "platform/desktop/sdl_renderer.hpp"
#include "platform/disk_files.hpp"
#include "stage/stage.hpp"
#include "tour/machine_play.hpp"

namespace slots::bench {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr int FRAMES = 5 * 60 * FRAMES_PER_SECOND;

tour::Launch highRoller(const char* edition) {
    return {
        .edition = edition, .level = 200, .balance = Credits{2'500'000'000}, .save = [](UserRecord& user) {
            user.settings.gotBonusForRateApp = true;
            user.luckySpin = -1;
        }};
}

/// Auto spin: step, tree walk and batching, with a renderer that draws nothing. Sorted.
std::vector<double> autoSpinFrames(const char* edition, const std::string& machine, int count) {
    std::vector<double> frames;
    tour::Harness game(highRoller(edition));
    game.enterMachine(machine);
    game.hold("spinBtn", 1s);
    for (int frame = 0; frame < count; ++frame) {
        // Waiting at an overlay or in a bonus game would count as cheap frames.
        if (!game.overlay().empty() || !game.sees("autoSpinBtn")) {
            game.enterMachine(machine);
            game.hold("spinBtn", 1s);
        }
        const auto start = RealClock::now();
        game.step();
        game.app().stage.draw();
        frames.push_back(Millis(RealClock::now() - start).count());
    }
    std::ranges::sort(frames);
    return frames;
}

double percentile(const std::vector<double>& sorted, int percent) {
    return sorted[sorted.size() * percent / 100];
}

/// Five minutes of auto spin.
void frameWork(benchmark::State& state, const char* edition, const char* machine) {
    std::vector<double> frames;
    for ([[maybe_unused]] auto round : state) frames = autoSpinFrames(edition, machine, FRAMES);
    state.counters["median_ms"] = percentile(frames, 50);
    state.counters["p99_ms"] = percentile(frames, 99);
}

/// A minute of auto spin on each machine. The busiest three, by their 99th percentiles, are the label.
void busiestMachine(benchmark::State& state) {
    constexpr int MINUTE = 60 * FRAMES_PER_SECOND;
    constexpr std::size_t SHOWN = 3;
    for ([[maybe_unused]] auto round : state) {
        std::vector<std::string> machines;
        {
            tour::Harness catalogue(highRoller("tarvik"));
            for (const MachineParams* machine : catalogue.app().machineCatalogue->all())
                machines.push_back(machine->id);
        }
        std::vector<std::pair<std::vector<double>, std::string>> played;
        played.reserve(machines.size());
        for (const std::string& machine : machines)
            played.emplace_back(autoSpinFrames("tarvik", machine, MINUTE), machine);
        std::ranges::sort(played, std::greater{},
                          [](const auto& each) { return percentile(each.first, 99); });
        std::string label;
        for (std::size_t index = 0; index < std::min<std::size_t>(SHOWN, played.size()); ++index) {
            const auto& [frames, machine] = played[index];
            label +=
                fmt::format("{}{} {:.3f} ms", label.empty() ? "" : ", ", machine, percentile(frames, 99));
        }
        state.SetLabel(label);
        state.counters["median_ms"] = percentile(played.front().first, 50);
        state.counters["p99_ms"] = percentile(played.front().first, 99);
    }
}

double residentMegabytes() {
    long all = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> all >> resident;
    return static_cast<double>(resident * ::sysconf(_SC_PAGESIZE)) / 1e6;
}

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / 1e6;
}

/// In the heap and in mappings of their own.
double heapUsedMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return megabytes(heap.uordblks + heap.hblkhd);
}

/// Above that of an empty window. A software renderer keeps its textures in this memory too. The heap's free
/// memory is what it holds but does not use; the textures are those alive in the last machine, and the most
/// that any one machine had.
void memoryOverAllMachines(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        platform::SdlRenderer renderer({.screen = {1136, 640}, .offscreen = true},
                                       platform::defaultResourceFolder());
        renderer.beginFrame();
        renderer.endFrame();
        finishFrame(renderer);
        const double empty = residentMegabytes();

        TextureCensus census(renderer);
        tour::Launch launch = highRoller("tarvik");
        launch.backends.renderer = &census;
        tour::Harness game(launch);
        double largestMachine = 0;
        std::vector<double> ends;
        std::vector<double> heapEnds;
        for (const char* visit : {"first_round_peak_MB", "second_round_peak_MB"}) {
            double peak = 0;
            for (const MachineParams* machine : game.app().machineCatalogue->all()) {
                game.enterMachine(machine->id);
                game.app().stage.draw();
                finishFrame(renderer);
                peak = std::max(peak, residentMegabytes() - empty);
                largestMachine = std::max(largestMachine, census.liveMegabytes());
            }
            state.counters[visit] = peak;
            ends.push_back(residentMegabytes() - empty);
            heapEnds.push_back(heapUsedMegabytes());
        }
        state.counters["growth_MB"] = ends[1] - ends[0];
        state.counters["heap_used_growth_MB"] = heapEnds[1] - heapEnds[0];
        state.counters["heap_used_MB"] = heapEnds[1];
        state.counters["heap_free_MB"] = megabytes(mallinfo2().fordblks);
        state.counters["textures"] = census.liveTextures();
        state.counters["texture_MB"] = census.liveMegabytes();
        state.counters["most_texture_MB"] = largestMachine;
    }
}

BENCHMARK_CAPTURE(frameWork, classic, "tarvik", "honey")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(frameWork, video, "ombrel", "golden_eye")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(frameWork, busiest, "tarvik", "warrior_queen")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(busiestMachine)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(memoryOverAllMachines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace slots::bench
