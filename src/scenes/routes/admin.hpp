#pragma once

#include "base/call_queue.hpp"
#include "stage/route.hpp"

namespace slots {

inline constexpr stage::Route<> ADMIN_SCENE{"scenes.admin"};

struct PreAdminParams {
    stage::Route<> adminScene = ADMIN_SCENE;
};

/// Asks for the access code.
inline constexpr stage::Route<PreAdminParams> PRE_ADMIN_SCENE{"scenes.preAdmin"};

struct MachineAdminParams {
    /// Called when the overlay has changed the player's record, for the machine to show.
    Callback onUserChanged{};
    Callback onCloseFunction{};
};

/// Shown modally over a video machine, once `preAdminAuthorized`.
inline constexpr stage::Route<MachineAdminParams> MACHINE_ADMIN_OVERLAY{"scenes.ombrel.admin"};

}  // namespace slots
