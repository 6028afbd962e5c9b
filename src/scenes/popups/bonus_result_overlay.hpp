#pragma once

namespace slots {

struct App;

void registerBonusResultOverlay(App& app);

}  // namespace slots
