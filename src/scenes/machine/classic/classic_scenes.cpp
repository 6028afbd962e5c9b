/*
 * Makes the classic machine reachable by registering its scene under CLASSIC_MACHINE_SCENE with
 * the app's scene manager.
 */
#include "scenes/machine/classic/classic_scenes.hpp"

#include "scenes/machine/classic/classic_machine.hpp"
#include "scenes/machine/common/machine_scene.hpp"

namespace slots {

void registerClassicMachineScene(App& app) {
    app.scenes.add<MachineScene<ClassicMachine>>(CLASSIC_MACHINE_SCENE, app);
}

}  // namespace slots
