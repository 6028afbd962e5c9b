#pragma once

#include "stage/scope.hpp"

namespace slots {

inline constexpr Millis LABEL_SWAP_PERIOD = 4000ms;
inline constexpr Millis LABEL_FADE_TIME = 400ms;

/// Fades a label of two frames out, and in again with its other frame.
stage::Task swapLabel(stage::Scope& scope, stage::SpritePtr label);

}  // namespace slots
