/*
 * Supplies the keys under which `UniversalSounds` keeps a sound's handle, volume and channels; a
 * new value also needs a row in its table, or looking it up throws.
 */
#pragma once

namespace slots {

/// The sounds that all screens share.
enum class UniversalSound {
    buttonPressed,
    betPlusPressed,
    betMinusPressed,
    paytablePressed,
    wheelSwitch,
    buffsOverlayBtnPressed,
    cans,
    cards,
    fiveOfAKind,
    megaWinLong,
    newLevel,
    // `FAMILIES` groups these by prefix: a spin, a reel stop and four wins.
    tarvik_spin,
    tarvik_reelStop,
    tarvik_win1,
    tarvik_win2,
    tarvik_win3,
    tarvik_win4,
    ombrel_spin,
    ombrel_reelStop,
    ombrel_win1,
    ombrel_win2,
    ombrel_win3,
    ombrel_win4,
    lobbyBackgroundNoise,
    lobbyLeverDown,
    screenWheelRotation,
    lobbyBackgroundMusic,  ///< silent until `setNewLobbyBackgroundMusic`
};

}  // namespace slots
