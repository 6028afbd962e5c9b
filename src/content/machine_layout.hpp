#pragma once

#include "base/geometry.hpp"
#include "base/layout.hpp"

namespace slots {

/// Where the reels show, on every machine. The top and bottom frames hide the rest of the strips.
inline constexpr Box REEL_WINDOW{52, 41, 429, 261};

/// Where the elements that all machine screens have stand, in content units. A point is the centre of its
/// element, unless a comment says otherwise.
struct MachineLayout {
    Point leftBack;
    Point centerBack;
    Point rightBack;

    Point lobbyBtn;
    Point storeBtn;
    Point vipBtn;
    Point settingsBtn;
    Point paytableBtn;
    Point doubleBtn;
    Point doubleBtnLabel;
    Point maxBetBtn;
    Point spinBtn;
    Point increaseBetBtn;
    Point decreaseBetBtn;
    /// Of the plus and minus buttons.
    Size stepBtnSize;

    // The middle of each counter's right end.
    Point balanceLabel;
    Point betSizeLabel;
    Point linesLabel;
    Point totalBetLabel;
    Point winLabel;

    Point levelLabel;
    /// A longer level number is scaled down to fit its badge.
    double levelLabelWidth = 24;
    Point experienceLabel;
    /// The middle of its left end.
    Point experienceProgressBar;

    // While the panel is out of view; it slides down by a tenth of the screen.
    Point freeSpinsPanel;
    Point freeSpinsPanelImage;
    /// Its bottom right corner.
    Point freeSpinsCountLabel;
};

inline constexpr Size EXPERIENCE_PROGRESS_BAR_SIZE{0.158 * CW, 0.061 * CH};

}  // namespace slots
