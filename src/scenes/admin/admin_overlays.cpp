#include "scenes/admin/admin_overlays.hpp"

#include "scenes/routes/admin.hpp"

namespace slots {

std::vector<AdminOverlay> adminOverlays(App& /*app*/, const Callback& close) {
    return {
        {"Machine tools", MACHINE_ADMIN_OVERLAY.with({.onCloseFunction = close})},
    };
}

}  // namespace slots
