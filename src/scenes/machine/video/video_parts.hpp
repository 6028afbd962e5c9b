#pragma once

#include "content/build_constants.hpp"
#include "content/machine_params.hpp"
#include "scenes/machine/common/dialog_queue.hpp"
#include "scenes/machine/common/free_spin_panel.hpp"
#include "scenes/machine/common/line_drawing.hpp"
#include "scenes/machine/common/machine_layers.hpp"
#include "scenes/machine/common/machine_sounds.hpp"
#include "scenes/machine/common/reels.hpp"
#include "scenes/machine/video/spin_show.hpp"
#include "widgets/glass_pane.hpp"
#include "widgets/screen.hpp"

namespace slots {

/// What a machine's own logic, decor and symbol animation may use of the screen. It outlives them.
struct VideoParts {
    Screen& screen;
    /// Cancelled whenever the scene exits.
    stage::Scope& scope;
    const MachineParams& machine;
    const Pack& pack;
    /// The pack's sheet "machine".
    const stage::ImageSheet& imageSheet;
    MachineLayers& layers;
    Reels& reels;
    LineDrawing& lineDrawing;
    SlotmachineSpecificSounds& slotmachineSpecificSounds;
    BitmapCounterWidget& winLabel;
    BitmapCounterWidget& balanceLabel;
    FreeSpinPanel& freeSpinPanel;
    GlassPane& glassPane;
    DialogQueue& dialogs;
    /// The last spin, and the steps of its show.
    SpinShow& show;

    bool testSpins() const { return screen.app.constants.TEST_SPINS; }
};

}  // namespace slots
