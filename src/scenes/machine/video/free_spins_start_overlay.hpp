#pragma once

#include "base/layout.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/free_spins.hpp"

namespace slots {

/// Announces a run of free spins. An overlay that reveals a special symbol derives from it.
class FreeSpinsStartOverlay : public GameOverlay<FreeSpinsOverlayParams> {
public:
    struct Layout {
        Point table = onScreen(0.495, 0.47);
        Size tableSize = fromArt(1705, 1000);
        Point startBtn = onScreen(0.495, 0.65);
    };

    explicit FreeSpinsStartOverlay(App& theApp) : FreeSpinsStartOverlay(theApp, Layout{}) {}
    FreeSpinsStartOverlay(App& theApp, Layout layout);

protected:
    void createScene(const FreeSpinsOverlayParams& params) override;
    /// Enables the start button.
    void enterScene(const FreeSpinsOverlayParams& params) override;
    /// The one accepted tap on the start button.
    virtual void onStart() { close(); }
    /// Hands back to the machine and slides away.
    void close();

    const Layout layout_;
    /// The pack's sheet "freeSpins".
    stage::ImageSheet sheet_;
    stage::ButtonPtr startBtn_;
};

}  // namespace slots
