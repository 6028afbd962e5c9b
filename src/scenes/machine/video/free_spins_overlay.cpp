/*
 * Gives the overlays around a free-spins run their common image sheet, a button for a single tap,
 * and the way out. A derived overlay must enable the button itself, since it is handed over
 * disabled.
 */
#include "scenes/machine/video/free_spins_overlay.hpp"

#include "content/machine_params.hpp"
#include "stage/button.hpp"
#include "stage/scene_manager.hpp"

namespace slots {

void FreeSpinsOverlay::createScene(const FreeSpinsOverlayParams& /*params*/) {
    sheet_ = getImageSheet(machinePack(), "freeSpins");
}

Pack FreeSpinsOverlay::machinePack() const {
    return {params().machine->packName, params().machine->packVersion};
}

stage::ButtonPtr FreeSpinsOverlay::addOnceButton(const ButtonConfig& config, Callback action) {
    stage::ButtonPtr button = addButton(*view, sheet_, config, [this, action = std::move(action)] {
        userActionEnabled = false;
        action();
    });
    button->setEnabled(false);
    return button;
}

void FreeSpinsOverlay::close() {
    // The machine receives the slide's duration, so it can hold its next step until the overlay is
    // gone.
    params().functionToCallOnExit(FREE_SPINS_OVERLAY_HIDE_TIME);
    app.scenes.hideOverlay({stage::Effect::slideDown, FREE_SPINS_OVERLAY_HIDE_TIME});
}

}  // namespace slots
