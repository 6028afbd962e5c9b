#pragma once

namespace slots {

struct App;

void registerSettingsOverlay(App& app);

}  // namespace slots
