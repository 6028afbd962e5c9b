#pragma once

#include "platform/desktop/sdl_renderer.hpp"

namespace slots::bench {

/// Reading one pixel makes the driver finish the frame, without the copy of the whole screen that a snapshot
/// costs.
void finishFrame(platform::SdlRenderer& renderer);

}  // namespace slots::bench
