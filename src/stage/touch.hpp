#pragma once

#include <functional>

#include "base/geometry.hpp"
#include "base/time.hpp"
#include "platform/input.hpp"

namespace slots::stage {

class Node;
class TouchRouter;

using platform::TouchPhase;

struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::began;
    Point position;  ///< in content units
    Point start;     ///< where the touch began
    Millis time{};
    Node* target = nullptr;  ///< the node whose listener is being called
    TouchRouter* router = nullptr;

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }

    /// Sends the rest of this touch to `target` alone, wherever the finger goes and even if it is hidden. The
    /// focus ends with the touch.
    void takeFocus() const;
};

/// Returns true to consume the event, false to let it fall through.
using TouchListener = std::function<bool(const TouchEvent&)>;

}  // namespace slots::stage
