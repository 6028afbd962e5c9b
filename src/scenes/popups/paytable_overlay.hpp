#pragma once

namespace slots {

struct App;

void registerPaytableOverlay(App& app);

}  // namespace slots
