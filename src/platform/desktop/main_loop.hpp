#pragma once

#include <functional>

#include "base/call_queue.hpp"
#include "platform/desktop/sdl_display.hpp"
#include "platform/input.hpp"
#include "platform/system_event.hpp"

namespace slots::platform {

struct LoopHandlers {
    Callback step;
    Callback draw;
    std::function<void(const TouchInput&)> touch;
    std::function<void(const KeyInput&)> key;
    std::function<void(SystemEvent)> systemEvent;
};

/// Steps 60 times a second, whatever the monitor, until the window is closed. The mouse is a finger, and a
/// minimised window is a suspended app, which takes no steps.
void runMainLoop(const SdlDisplay& display, const LoopHandlers& handlers);

}  // namespace slots::platform
