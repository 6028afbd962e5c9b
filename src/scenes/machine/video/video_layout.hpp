#pragma once

#include "content/machine_layout.hpp"

namespace slots {

/// Where the elements of the video screen stand. One layout serves every machine, because one recipe
/// (art/recipes/video_machine.json) draws the wells that go with it.
struct VideoMachineLayout {
    MachineLayout common;
    Point betImage;
    Point lineImage;
    Point increaseLinesBtn;
    Point decreaseLinesBtn;
    Point turboBtn;
    Point turboBtnLabel;
};

inline constexpr VideoMachineLayout VIDEO_LAYOUT{
    .common = {.leftBack = {19.28, 151},
               .centerBack = {242, 151},
               .rightBack = {460.72, 151},
               .lobbyBtn = {26, 19},
               .storeBtn = {139, 19},
               .vipBtn = {426, 19},
               .settingsBtn = {463, 19},
               .paytableBtn = {109, 305},
               .doubleBtn = {324, 305},
               .doubleBtnLabel = {324, 304.5},
               .maxBetBtn = {214.7, 305},
               .spinBtn = {427, 290},
               .increaseBetBtn = {208, 278},
               .decreaseBetBtn = {106, 278},
               .stepBtnSize = {26, 26},
               .balanceLabel = {124, 19},
               .betSizeLabel = {194, 278},
               .linesLabel = {67.5, 278},
               .totalBetLabel = {292, 278},
               .winLabel = {369, 278},
               .levelLabel = {316, 20},
               .levelLabelWidth = 16,
               .experienceLabel = {366, 19},
               .experienceProgressBar = {327, 19},
               .freeSpinsPanel = {242, 12},
               .freeSpinsPanelImage = {224, 17},
               .freeSpinsCountLabel = {318, 26.5}},
    .betImage = {157, 278},
    .lineImage = {48, 278},
    .increaseLinesBtn = {81, 278},
    .decreaseLinesBtn = {14, 278},
    .turboBtn = {31, 305},
    .turboBtnLabel = {31, 304.5},
};

}  // namespace slots
