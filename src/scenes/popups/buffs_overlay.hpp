#pragma once

namespace slots {

struct App;

void registerBuffsOverlay(App& app);

}  // namespace slots
