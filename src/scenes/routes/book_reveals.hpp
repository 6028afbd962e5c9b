/*
 * Gives names to the routes of five reveal overlays. They share one parameter type, so code that
 * picks an overlay by machine can pass the same parameters to whichever it chooses.
 */
#pragma once

#include "scenes/routes/free_spins.hpp"

// The free-spins start overlays of the book machines. Each needs `chosenElement`.

namespace slots {

// Registering and opening a scene through the same constant keeps the two names equal.
inline constexpr stage::Route<FreeSpinsOverlayParams> BEZEL_REVEAL_OVERLAY{
    "scenes.ombrel.popups.ruzad_iza_zerovidiv.freeSpinsStart"};
inline constexpr stage::Route<FreeSpinsOverlayParams> SELECTOR_REVEAL_OVERLAY{
    "scenes.ombrel.popups.vastmire.freeSpinsStart"};
inline constexpr stage::Route<FreeSpinsOverlayParams> CYCLING_REVEAL_OVERLAY{
    "scenes.ombrel.popups.minotaur.freeSpinsStart"};
inline constexpr stage::Route<FreeSpinsOverlayParams> PAGES_REVEAL_OVERLAY{
    "scenes.ombrel.popups.ostrel_wynd.freeSpinsStart"};
inline constexpr stage::Route<FreeSpinsOverlayParams> CENTRE_PIECE_REVEAL_OVERLAY{
    "scenes.ombrel.popups.pyramid.freeSpinsStart"};

}  // namespace slots
