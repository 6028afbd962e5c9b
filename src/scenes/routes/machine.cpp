/*
 * Picks the video or the classic scene by the machine's kind and wraps the parameters for sharing,
 * read-only.
 */
#include "scenes/routes/machine.hpp"

#include "content/machine_params.hpp"

namespace slots {

stage::Destination machineDestination(MachineParams machine) {
    // Has to come before the next line, which moves `machine` away.
    const stage::Route<MachineEntry> route = machine.isVideo() ? VIDEO_MACHINE_SCENE : CLASSIC_MACHINE_SCENE;
    return route.with({.machine = std::make_shared<const MachineParams>(std::move(machine))});
}

}  // namespace slots
