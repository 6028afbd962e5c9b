/*
 * Names the start-up scene's route, whose entry carries no parameters.
 */
#pragma once

#include "stage/route.hpp"

namespace slots {

inline constexpr stage::Route<> STARTUP_SCENE{"scenes.startupScreen"};

}  // namespace slots
