#pragma once

namespace slots {

struct App;

void registerWheelScenes(App& app);

}  // namespace slots
