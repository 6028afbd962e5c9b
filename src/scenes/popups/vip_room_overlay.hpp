#pragma once

namespace slots {

struct App;

void registerVipRoomOverlay(App& app);

}  // namespace slots
