/*
 * Lists the machines that one edition offers: those whose pack carries the edition's id if it is a
 * separate machine, otherwise those on its lobby pages.
 */
#include "math/casino.hpp"

#include <algorithm>

#include "content/lobby_pages.hpp"

namespace slots::math {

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
    // Pages count from 1, and a machine found on several pages keeps its first place.
    for (int page = 1; page <= lobby.count(); ++page)
        for (const MachineParams& machine : lobby.page(page).machinesConfig)
            if (!machine.comingSoon && std::ranges::find(ids, machine.id) == ids.end())
                ids.push_back(machine.id);
    return ids;
}

}  // namespace slots::math
