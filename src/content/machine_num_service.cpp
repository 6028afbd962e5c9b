/*
 * Turns a pack name into a machine number, first by a direct look-up in the catalogue, then by a
 * scan of the single-machine packs.
 */
#include "content/machine_num_service.hpp"

#include "content/machine_catalogue.hpp"

namespace slots {

std::optional<int> MachineNumService::getMachineNumForPackName(std::string_view packName) const {
    if (machines_.contains(packName)) return machines_.get(packName).machineNum;
    for (const MachineParams* machine : machines_.all()) {
        if (machine->singleMachinePack == packName) return machine->machineNum;
    }
    return std::nullopt;
}

}  // namespace slots
