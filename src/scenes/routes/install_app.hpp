#pragma once

#include "base/call_queue.hpp"
#include "stage/route.hpp"

namespace slots {

struct InstallAppParams {
    int packVersion = 1;
    bool areInstallsRewarded = false;
    /// Called once a reward is saved.
    Callback onReward{};
};

/// Has no close button: its host closes it on a tap around it.
inline constexpr stage::Route<InstallAppParams> INSTALL_APP_OVERLAY{
    "scenes.separate_machine.popups.installApp"};

}  // namespace slots
