#pragma once

#include <functional>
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

struct VideoPaytableParams {
    std::shared_ptr<const MachineParams> machine{};
    /// Called at the overlay's creation with its page step, for the machine's paytable button.
    std::function<void(Callback closePayTableCheck)> onCreated{};
    /// For a step on the last page; the machine hides the overlay.
    Callback closePayTable{};
    /// However the overlay goes.
    Callback onDestroyed{};
};

/// The pay pictures of a video machine. Not modal: the machine's buttons stay in use.
inline constexpr stage::Route<VideoPaytableParams> VIDEO_PAYTABLE_OVERLAY{"scenes.ombrel.popups.paytable"};

}  // namespace slots
