#pragma once

namespace slots {

struct App;

void registerInstallAppOverlay(App& app);

}  // namespace slots
