#pragma once

namespace slots {

struct App;

void registerStoreOverlay(App& app);

}  // namespace slots
