// How long the player waits: for the first lobby frame, and on the way into a machine. Both run on the baked
// resources with the real renderer; the headless audio decodes no sounds.

#include <benchmark/benchmark.h>

#include "app/game.hpp"
#include "bench/frames.hpp"
#include "platform/desktop/sdl_renderer.hpp"
#include "platform/disk_files.hpp"
#include "scenes/routes/lobby.hpp"
#include "scenes/routes/machine.hpp"
#include "stage/scene_manager.hpp"
#include "stage/stage.hpp"
#include "tour/harness.hpp"

namespace slots::bench {
namespace {

using RealClock = std::chrono::steady_clock;

// Made anew in each round, so that no round draws on textures an earlier one had loaded.
platform::SdlRenderer phoneScreen() {
    return platform::SdlRenderer({.screen = {1136, 640}, .offscreen = true},
                                 platform::defaultResourceFolder());
}

void launchToFirstLobbyFrame(benchmark::State& state, const char* edition) {
    const auto data = platform::defaultResourceFolder() / "data";
    for ([[maybe_unused]] auto round : state) {
        platform::SdlRenderer renderer = phoneScreen();
        platform::HeadlessPlatform device({.renderer = &renderer});

        // The clock starts once the renderer and the device exist, so opening them is not counted;
        // loading the edition and building the game are.
        const auto start = RealClock::now();
        Game game(device.platform(), {data, loadEdition(data, edition), 1});
        game.systemEvent(platform::SystemEvent::applicationStart);
        game.step();
        game.draw();
        // Must come before the clock is read, or drawing that is still queued would be left out of
        // the time.
        finishFrame(renderer);
        state.SetIterationTime(std::chrono::duration<double>(RealClock::now() - start).count());
        // A launch that fails or ends elsewhere could look fast, so its time must not pass for a
        // result.
        if (!game.app().scenes.isAlive(LOBBY_SCENE.name) || !game.unhandledErrors().empty())
            state.SkipWithError("The first frame did not bring the lobby");
    }
}

/// Its time is that of the longest frame between the tap and the machine's enter event.
void longestStallIntoMachine(benchmark::State& state, const char* edition, const char* machine) {
    for ([[maybe_unused]] auto round : state) {
        platform::SdlRenderer renderer = phoneScreen();
        tour::Harness game({.edition = edition, .backends = {.renderer = &renderer}});
        const auto inMachine = [&] {
            return game.scene() == CLASSIC_MACHINE_SCENE.name || game.scene() == VIDEO_MACHINE_SCENE.name;
        };
        game.tap(machine);

        std::chrono::duration<double> longest{0};
        auto frameStart = RealClock::now();
        // The condition doubles as a hook for each check: it draws, finishes the frame and takes
        // the time. What waitUntil does between two checks falls into the measured interval as
        // well.
        game.waitUntil([&] {
            game.app().stage.draw();
            finishFrame(renderer);
            const auto now = RealClock::now();
            // The exchange hands back the old start and stores the new one, so the intervals touch
            // without gaps. Checks that end 16, 90 and 106 ms after the start give 16, 74 and 16,
            // and 74 is kept.
            longest = std::max<decltype(longest)>(longest, now - std::exchange(frameStart, now));
            // Arriving is not enough: frames count until the scene manager has finished the
            // change.
            return inMachine() && !game.app().scenes.isBusy();
        });
        state.SetIterationTime(longest.count());
    }
}

// Manual time makes the benchmark report what SetIterationTime was given, without the setup of
// each round.
void fiveRounds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
}

// The second argument only names the case; the strings after it go to the function.
BENCHMARK_CAPTURE(launchToFirstLobbyFrame, tarvik, "tarvik")->Apply(fiveRounds);
BENCHMARK_CAPTURE(launchToFirstLobbyFrame, ombrel, "ombrel")->Apply(fiveRounds);
BENCHMARK_CAPTURE(longestStallIntoMachine, classic, "tarvik", "kolobok")->Apply(fiveRounds);
BENCHMARK_CAPTURE(longestStallIntoMachine, video, "ombrel", "zuze_revedid")->Apply(fiveRounds);

}  // namespace
}  // namespace slots::bench
