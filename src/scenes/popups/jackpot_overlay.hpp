#pragma once

namespace slots {

struct App;

void registerJackpotOverlay(App& app);

}  // namespace slots
