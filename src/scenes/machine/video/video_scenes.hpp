#pragma once

namespace slots {

struct App;

/// The video machine, and the overlays before and after its free spins.
void registerVideoMachineScenes(App& app);

}  // namespace slots
