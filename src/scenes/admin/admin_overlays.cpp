/*
 * Builds a fixed list that pairs a button label with an overlay destination whose parameters are
 * already filled in. The caller's `close` is handed to the overlays that take a closing callback.
 */
#include "scenes/admin/admin_overlays.hpp"

#include "scenes/routes/admin.hpp"
#include "scenes/routes/jackpot.hpp"
#include "scenes/routes/not_enough_dialog.hpp"
#include "scenes/routes/real_prizes.hpp"
#include "scenes/routes/store.hpp"
#include "scenes/routes/vip_room.hpp"

namespace slots {

std::vector<AdminOverlay> adminOverlays(const Callback& close) {
    const Callback nothing = [] {};
    // The jackpot's callback is given a time, so `close` is wrapped in a lambda that drops it and
    // keeps its own copy.
    return {
        {"Machine tools", MACHINE_ADMIN_OVERLAY.with({.onCloseFunction = close})},
        {"Store", STORE_OVERLAY.with({close, nothing})},
        {"VIP room", VIP_ROOM_OVERLAY.with({close})},
        {"Real prizes", REAL_PRIZES_OVERLAY.with({})},
        {"Not enough", NOT_ENOUGH_DIALOG.with({close, close, close})},
        {"Jackpot", JACKPOT_OVERLAY.with({"Test", 123'456'789, [close](Millis /*hideTime*/) { close(); }})},
    };
}

}  // namespace slots
