#pragma once

#include <string>
#include <vector>

#include "base/call_queue.hpp"
#include "stage/route.hpp"

namespace slots {

struct AdminOverlay {
    std::string label;
    stage::Destination overlay;
};

/// The overlays that the administration scene can open, with sample parameters. `close` closes any of them.
std::vector<AdminOverlay> adminOverlays(const Callback& close);

}  // namespace slots
