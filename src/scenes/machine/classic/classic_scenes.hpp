#pragma once

namespace slots {

struct App;

void registerClassicMachineScene(App& app);

}  // namespace slots
