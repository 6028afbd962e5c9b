#pragma once

namespace slots {

struct App;

void registerRealPrizesOverlay(App& app);

}  // namespace slots
