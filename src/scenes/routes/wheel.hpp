#pragma once

#include "stage/route.hpp"

namespace slots {

/// The lobby page whose pack holds the wheel's art.
struct WheelSceneParams {
    int lobbyNumber = 1;
    int packVersion = 1;
};

inline constexpr stage::Route<WheelSceneParams> WHEEL_SCENE{"scenes.wheel"};
inline constexpr stage::Route<WheelSceneParams> VIDEO_WHEEL_SCENE{"scenes.ombrel.wheel"};

}  // namespace slots
