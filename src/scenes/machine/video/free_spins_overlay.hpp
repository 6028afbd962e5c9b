#pragma once

#include "scenes/game_scene.hpp"
#include "scenes/routes/free_spins.hpp"

namespace slots {

/// What the overlays before and after a run of free spins share. Each takes one tap.
class FreeSpinsOverlay : public GameOverlay<FreeSpinsOverlayParams> {
public:
    using GameOverlay::GameOverlay;

protected:
    void createScene(const FreeSpinsOverlayParams& params) override;
    /// It starts disabled, and its tap is the last that the overlay accepts.
    stage::ButtonPtr addOnceButton(const ButtonConfig& config, Callback action);
    /// Hands back to the machine and slides away.
    void close();

    Pack machinePack() const;

    /// The pack's sheet "freeSpins".
    stage::ImageSheet sheet_;
};

}  // namespace slots
