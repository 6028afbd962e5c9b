#pragma once

namespace slots {

struct App;

/// Makes every scene and overlay of the game known to the scene manager.
void registerScenes(App& app);

}  // namespace slots
