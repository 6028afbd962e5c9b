/*
 * Fixes the positions of the video machine's controls, labels and reel backs in one compile-time
 * constant. `common` is the part that the view hands to `MachineView` through its options; the
 * remaining points serve the line, bet and turbo elements that the video screen adds itself.
 */
#pragma once

#include "content/machine_layout.hpp"

namespace slots {

/// Where the elements of the video screen stand. One layout serves every machine, because one recipe
/// (art/recipes/video_machine.json) draws the wells that go with it.
struct VideoMachineLayout {
    MachineLayout common;
    // Stands midway between the two bet buttons, (108.1 + 215) / 2 = 161.55, so the three should
    // move together.
    Point betImage;
    Point lineImage;
    Point increaseLinesBtn;
    Point decreaseLinesBtn;
    Point turboBtn;
    // Shares the button's x, with a y that is 0.6 less, as `doubleBtnLabel` does for `doubleBtn`.
    Point turboBtnLabel;
};

// Designated initialisers must follow the order of declaration, so a new field needs the same
// place here as in its struct.
inline constexpr VideoMachineLayout VIDEO_LAYOUT{
    .common = {.leftBack = {19.28, 151},
               .centerBack = {242, 151},
               .rightBack = {460.72, 151},
               .lobbyBtn = {26, 19},
               .storeBtn = {139, 19},
               .vipBtn = {426, 19},
               .settingsBtn = {463, 19},
               .paytableBtn = {117.4, 305.1},
               .doubleBtn = {327.4, 305.1},
               .doubleBtnLabel = {327.4, 304.5},
               .maxBetBtn = {221.4, 305.1},
               .spinBtn = {431.55, 290},
               .increaseBetBtn = {215, 278},
               .decreaseBetBtn = {108.1, 278},
               .stepBtnSize = {26, 26},
               .balanceLabel = {124, 19},
               .betSizeLabel = {200.1, 278},
               .linesLabel = {66.8, 278},
               .totalBetLabel = {301.3, 278},
               .winLabel = {379.1, 278},
               .levelLabel = {316, 20},
               .levelLabelWidth = 16,
               .experienceLabel = {366, 19},
               .experienceProgressBar = {327, 19},
               .freeSpinsPanel = {242, 12},
               .freeSpinsPanelImage = {224, 17},
               .freeSpinsCountLabel = {318, 26.5}},
    .betImage = {161.55, 278},
    .lineImage = {48.9, 278},
    .increaseLinesBtn = {81.7, 278},
    .decreaseLinesBtn = {14.9, 278},
    .turboBtn = {34.8, 305.1},
    .turboBtnLabel = {34.8, 304.5},
};

}  // namespace slots
