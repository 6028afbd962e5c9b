#pragma once

#include <optional>
#include <string>

#include "base/call_queue.hpp"
#include "services/shared_state.hpp"
#include "stage/fwd.hpp"

namespace slots {

class MachineView;

/// Lobby, Store, VIP and Settings, with the overlays that they open, and the not-enough-credits dialog.
class SideButtons {
public:
    explicit SideButtons(MachineView& view);

    /// After the settings have switched fast play; the reels read the setting by themselves.
    Callback onChangedFastPlay;

    void showStore(std::optional<StorePage> page = {});
    void showNotEnoughDialog();
    void onSomethingWasBoughtInStore();
    /// Dresses the button for the player's present status.
    void recreateVipBtn();
    /// The guard of a button that opens something. A release during auto spin only ends that.
    bool acceptsRelease();

private:
    void wire(stage::Button& button, const std::string& handler, Callback onRelease);
    void addVipBtn();
    void addSettingsBtn();
    void leaveForLobby();
    void showSettings();
    void onSoundOptionChangeFunction(bool musicOn, bool effectsOn);

    MachineView& view_;
    stage::ButtonPtr vipBtn_;  // null when the machine hides it
};

}  // namespace slots
