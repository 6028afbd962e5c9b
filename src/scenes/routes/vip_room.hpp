#pragma once

#include "base/call_queue.hpp"
#include "stage/route.hpp"

namespace slots {

struct VipRoomParams {
    Callback onCloseFunction{};
};

/// Not modal: a tap outside it has to reach the host's glass pane.
inline constexpr stage::Route<VipRoomParams> VIP_ROOM_OVERLAY{"scenes.popups.vipRoom"};

}  // namespace slots
