/*
 * Simulates one named machine, or each machine of an edition, and prints a line of figures for
 * each. For every machine `runPayback` builds a factory that fits its kind, and `measure` gives it
 * to `simulate`, whose threads call it to make their own players. The factories refer to the
 * loaded `Casino` instead of copying it, so it has to stay alive until the simulation is over.
 */
#include "math/payback_command.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <ostream>

#include "math/casino.hpp"
#include "math/classic_player.hpp"
#include "math/video_player.hpp"
#include "platform/json.hpp"

namespace slots::math {
namespace {

PlayerFactory classicPlayers(const Casino& casino, const MachineParams& machine, bool maxBet) {
    const ClassicSetup setup{.machineNum = machine.machineNum,
                             .kaldorMode = casino.edition.constants.KALDOR_MODE_ON,
                             .maxBet = maxBet};
    // `setup` is a local and must be captured by value, as the factory is called after this
    // function has returned.
    return [&casino, setup](Random& random) {
        return std::make_unique<ClassicPlayer>(casino.appData, casino.classicTables, setup, random);
    };
}

PlayerFactory videoPlayers(const Casino& casino, const MachineParams& machine) {
    // Holds a reference to `machine`, so the caller must pass one that outlives the factory.
    return [&casino, &machine](Random& random) {
        return std::make_unique<VideoPlayer>(machine.spin, casino.appData.lines, random);
    };
}

Json measure(const std::string& machine, const PlayerFactory& makePlayer, const SimulationOptions& options) {
    // Processor time, summed over the threads, gives the speed of one core however busy the computer is.
    const std::clock_t start = std::clock();
    const Statistics statistics = simulate(makePlayer, options);
    // A run too short for the clock to advance counts as one tick, which avoids dividing by zero.
    const double seconds =
        static_cast<double>(std::max<std::clock_t>(std::clock() - start, 1)) / CLOCKS_PER_SEC;
    return Json::Object{{"machine", machine},
                        {"payback", rounded(statistics.payback, 3)},
                        {"error", rounded(statistics.error, 3)},
                        {"hitRate", rounded(statistics.hitRate, 6)},
                        {"featureRate", rounded(statistics.featureRate, 6)},
                        {"spinsPerSecond", std::llround(static_cast<double>(options.spins) / seconds)}};
}

}  // namespace

void runPayback(const std::filesystem::path& dataFolder, const PaybackOptions& options, std::ostream& out) {
    const Casino casino(dataFolder, options.edition);
    for (const std::string& id :
         options.machine ? std::vector{*options.machine} : machinesOfEdition(casino)) {
        const MachineParams& machine = casino.machines.get(id);
        // `maxBet` reaches classic machines only; a video machine plays the same with or without
        // it.
        const PlayerFactory makePlayer = machine.isVideo() ? videoPlayers(casino, machine)
                                                           : classicPlayers(casino, machine, options.maxBet);
        out << measure(id, makePlayer, options.simulation).dump() << '\n' << std::flush;
    }
}

}  // namespace slots::math
