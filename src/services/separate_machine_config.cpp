/*
 * Finds the machine of a single-machine edition by looking up its lobby position in a table, then
 * completes a copy of its parameters with the name and version of its pack and a win-sound prefix.
 */
#include "services/separate_machine_config.hpp"

#include <algorithm>
#include <array>

#include "content/edition.hpp"
#include "content/lobby_pages.hpp"
#include "services/app.hpp"
#include "services/packs/pack.hpp"

namespace slots {
namespace {

/// Where the edition's machine stands in the video lobby.
struct LobbyEntry {
    std::string_view edition;
    int page;
    // Counted from 1: entry 6 reads index 5 of the page's machines.
    std::size_t entry;
};

constexpr std::array<LobbyEntry, 2> ENTRIES{{{"ostrelle", 2, 3}, {"dravel", 1, 6}}};

}  // namespace

MachineParams getMachineConfig(const App& app) {
    const auto found = std::ranges::find(ENTRIES, app.edition.id(), &LobbyEntry::edition);
    if (found == ENTRIES.end()) throw DataError("The edition " + app.edition.id() + " has no single machine");
    MachineParams machine = app.lobbyPages->page(found->page).machinesConfig.at(found->entry - 1);
    const Pack pack = packNamed(app, machine.singleMachinePack);
    machine.packName = pack.name;
    machine.packVersion = pack.version;
    machine.machineWinSoundsPrefix = "ombrel";
    return machine;
}

}  // namespace slots
