#pragma once

namespace slots {

struct App;

/// The start-up scene and the loading scene.
void registerStartupScenes(App& app);

}  // namespace slots
