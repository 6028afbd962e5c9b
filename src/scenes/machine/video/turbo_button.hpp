#pragma once

#include "stage/fwd.hpp"

namespace slots {

class MachineView;

/// Switches the player's fast play, which the reels read as each spin starts.
class TurboButton {
public:
    explicit TurboButton(MachineView& view);

private:
    void onRelease();
    void showSetting();

    MachineView& view_;
    stage::ButtonPtr turboBtn_;
    stage::SpritePtr turboLabelSprite_;
};

}  // namespace slots
