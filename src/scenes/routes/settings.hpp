#pragma once

#include <functional>

#include "base/call_queue.hpp"
#include "stage/route.hpp"

namespace slots {

struct SettingsParams {
    Callback onCloseFunction{};
    /// Gets both wanted values. The host saves them, which refreshes the shared record, and applies them.
    std::function<void(bool musicOn, bool effectsOn)> onSoundOptionChangeFunction{};
    /// Optional. Called once `fastPlayOn` has been saved.
    Callback onChangedFastPlayFunction{};
    /// May come after the overlay has closed, so the host wraps it in its scope's `guard`.
    Callback onGotBonusForRateAppFunction{};
    /// Of the edition's own pack, in a single-machine edition.
    int packVersion = 1;
};

/// Not modal: a tap outside it has to reach the host's glass pane.
inline constexpr stage::Route<SettingsParams> SETTINGS_OVERLAY{"scenes.popups.settings"};

}  // namespace slots
