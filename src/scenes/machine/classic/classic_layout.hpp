/*
 * Holds the positions of the classic machine's controls in one compile-time constant. The shared
 * part reaches MachineView through the machine's options, while ClassicMachine and BuffsControl
 * read their own points from it directly.
 */
#pragma once

#include "content/machine_layout.hpp"

namespace slots {

/// All classic machines share one layout; art/recipes/classic/machine.json draws its wells to match.
struct ClassicMachineLayout {
    MachineLayout shared;
    // Where the jackpot's frame image goes; its number is a separate counter at jackpotValue.
    Point jackpotBack;
    /// The middle of its right end.
    Point jackpotValue;
    Point linesWheel;
    Point buffsBtn;
    // This lamp is visible while a boost is selected, the green one while a charm is.
    Point spinRedBtn;
    Point spinGreenBtn;
    Point superKey;
};

// Designated initialisers must follow the order of declaration, so a new point needs the same
// place in the struct and here.
inline constexpr ClassicMachineLayout CLASSIC_LAYOUT{
    .shared{.leftBack{19, 151},
            .centerBack{242, 151},
            .rightBack{461, 151},
            .lobbyBtn{29, 19},
            .storeBtn{302, 19},
            .vipBtn{440, 19},
            .settingsBtn{466, 19},
            .paytableBtn{110.5, 302},
            .doubleBtn{207, 302},
            .doubleBtnLabel{207, 301.5},
            .maxBetBtn{316, 302},
            .spinBtn{428, 290},
            .increaseBetBtn{141, 276},
            .decreaseBetBtn{15, 276},
            .stepBtnSize = fromArt(120, 120),
            .balanceLabel{140, 19},
            .betSizeLabel{122, 276},
            .linesLabel{32, 248},
            .totalBetLabel{257, 276},
            .winLabel{366, 276},
            .levelLabel{336, 19.5},
            .levelLabelWidth = 17,
            .experienceLabel{387, 19},
            .experienceProgressBar{349, 19},
            .freeSpinsPanel{242, 11},
            .freeSpinsPanelImage{226, 19},
            .freeSpinsCountLabel{314, 28.5}},
    .jackpotBack{240, 22},
    .jackpotValue{271.5, 26},
    .linesWheel{23, 161},
    .buffsBtn{32, 302},
    .spinRedBtn{386, 269},
    .spinGreenBtn{470, 269},
    .superKey{461, 54},
};

}  // namespace slots
