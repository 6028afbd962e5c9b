#pragma once

#include "base/layout.hpp"
#include "scenes/machine/video/free_spins_overlay.hpp"

namespace slots {

/// Announces a run of free spins. An overlay that reveals a special symbol derives from it.
class FreeSpinsStartOverlay : public FreeSpinsOverlay {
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

    const Layout layout_;
    stage::ButtonPtr startBtn_;
};

}  // namespace slots
