/*
 * Extends the shared free-spins overlay with a winnings figure, a back button and a share button.
 * The buttons are kept in a member, so they stay within reach after the method that adds them
 * returns.
 */
#pragma once

#include <vector>

#include "scenes/machine/video/free_spins_overlay.hpp"

namespace slots {

struct FreeSpinsEndLayout;

/// Counts up what a run of free spins has won.
class FreeSpinsEndOverlay : public FreeSpinsOverlay {
public:
    explicit FreeSpinsEndOverlay(App& theApp) : FreeSpinsOverlay(theApp, "FREE_SPINS_END") {}

private:
    void createScene(const FreeSpinsOverlayParams& params) override;
    void enterScene(const FreeSpinsOverlayParams& params) override;

    void addBackButton(const FreeSpinsEndLayout& layout);
    void addShareButton(const FreeSpinsEndLayout& layout);
    void addWinnings(Point at);

    std::vector<stage::ButtonPtr> buttons_;
};

}  // namespace slots
