#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "stage/fwd.hpp"
#include "stage/touch.hpp"
#include "stage/transform.hpp"

namespace slots::stage {

/// Follows each finger and finds the listeners of its events.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : stage_(stage) {}

    /// A finger that was never seen to begin, or has been cancelled, is ignored.
    void route(int id, TouchPhase phase, Point position);
    void cancelAll();
    /// Cancels the fingers whose focus lies in `part` or below it.
    void cancelWithin(const Node& part);
    /// Null releases the focus.
    void setFocus(int id, Node* node);

private:
    struct Finger {
        Point start;
        Point position;
        std::optional<std::weak_ptr<Node>> focus;
    };

    static bool collectListeners(Node& node, const Transform& outer, Point position,
                                 std::vector<NodePtr>& found);
    static bool deliver(Node& node, TouchEvent event);

    Stage& stage_;
    std::map<int, Finger> fingers_;
};

}  // namespace slots::stage
