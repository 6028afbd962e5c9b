#pragma once

#include <functional>

#include "stage/scope.hpp"

namespace slots {

inline constexpr Millis LABEL_SWAP_PERIOD = 4000ms;
inline constexpr Millis LABEL_FADE_TIME = 400ms;

/// Fades a label of two frames out, and in again with its other frame. `onFade` hears of the end of fade 1
/// and 2.
stage::Task swapLabel(stage::Scope& scope, stage::SpritePtr label, std::function<void(int)> onFade = {});

}  // namespace slots
