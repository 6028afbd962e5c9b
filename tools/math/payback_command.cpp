#include "math/payback_command.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <ostream>

#include "content/edition.hpp"
#include "content/lobby_pages.hpp"
#include "content/machine_catalogue.hpp"
#include "math/classic_player.hpp"
#include "math/video_player.hpp"

namespace slots::math {
namespace {

/// The data that the machines of one edition are played with.
struct Casino {
    Casino(const std::filesystem::path& dataFolder, const std::string& editionId)
        : edition(loadEdition(dataFolder, editionId)),
          appData(loadApplicationData(dataFolder, edition)),
          machines(dataFolder),
          classicTables(loadClassicTables(dataFolder)) {}

    Edition edition;
    ApplicationData appData;
    MachineCatalogue machines;
    ClassicTables classicTables;
};

std::vector<std::string> machinesOfEdition(const Casino& casino) {
    const BuildConstants& constants = casino.edition.constants;
    std::vector<std::string> ids;
    if (constants.SEPARATE_MACHINE) {
        for (const MachineParams* machine : casino.machines.all())
            if (machine->singleMachinePack == casino.edition.id()) ids.push_back(machine->id);
        return ids;
    }
    const LobbyPages lobby(casino.machines, constants.LOBBY_CONFIG_PREFIX,
                           constants.LOBBY_RESOURCE_PACK_PREFIX);
    for (int page = 1; page <= lobby.count(); ++page)
        for (const MachineParams& machine : lobby.page(page).machinesConfig)
            if (!machine.comingSoon && std::ranges::find(ids, machine.id) == ids.end())
                ids.push_back(machine.id);
    return ids;
}

PlayerFactory classicPlayers(const Casino& casino, const MachineParams& machine, bool maxBet) {
    const ClassicSetup setup{.machineNum = machine.machineNum,
                             .kaldorMode = casino.edition.constants.KALDOR_MODE_ON,
                             .maxBet = maxBet};
    return [&casino, setup](Random& random) {
        return std::make_unique<ClassicPlayer>(casino.appData, casino.classicTables, setup, random);
    };
}

PlayerFactory videoPlayers(const Casino& casino, const MachineParams& machine) {
    return [&casino, &machine](Random& random) {
        return std::make_unique<VideoPlayer>(machine.spin, casino.appData.lines, random);
    };
}

double rounded(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

Json measure(const std::string& machine, const PlayerFactory& makePlayer, const SimulationOptions& options) {
    // Processor time, summed over the threads, gives the speed of one core however busy the computer is.
    const std::clock_t start = std::clock();
    const Statistics statistics = simulate(makePlayer, options);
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
        const PlayerFactory makePlayer = machine.isVideo() ? videoPlayers(casino, machine)
                                                           : classicPlayers(casino, machine, options.maxBet);
        out << measure(id, makePlayer, options.simulation).dump() << '\n' << std::flush;
    }
}

}  // namespace slots::math
