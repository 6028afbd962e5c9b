#pragma once

#include <memory>

#include "base/call_queue.hpp"
#include "stage/route.hpp"

namespace slots {

struct MachineParams;

struct PaytableOverlayParams {
    std::shared_ptr<const MachineParams> machine{};
    /// Called once, when the overlay hides itself; the machine then takes its glass pane down.
    Callback onClosed{};
};

/// The rule book of a classic machine.
inline constexpr stage::Route<PaytableOverlayParams> PAYTABLE_OVERLAY{"scenes.popups.paytable"};

}  // namespace slots
