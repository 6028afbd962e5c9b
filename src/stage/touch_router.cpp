/*
 * Turns raw finger input into events and offers them to listeners from the topmost node down until
 * one consumes them. `route` records the finger, then either delivers to its focus alone or
 * searches the tree afresh, so without a focus each event goes to whatever lies under the finger
 * at that moment. The cancelling methods go through `route` too, so listeners see an ordinary end
 * of the touch.
 */
#include "stage/touch_router.hpp"

#include "stage/group.hpp"
#include "stage/stage.hpp"

namespace slots::stage {

void TouchEvent::takeFocus() const {
    router->setFocus(id, target);
}

void TouchRouter::route(int id, TouchPhase phase, Point position) {
    if (phase == TouchPhase::began) {
        route(id, TouchPhase::cancelled, position);  // in case the device lost the end of its last touch
        fingers_[id] = {.start = position};
    }
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    found->second.position = position;
    // A copy, because the entry may be erased below or changed by a listener.
    const Finger finger = found->second;
    const TouchEvent event{id, phase, position, finger.start, stage_.now(), nullptr, this};
    // Erased before any listener runs, so a `takeFocus` during the last event finds no finger and
    // leaves nothing behind.
    if (event.isOver()) fingers_.erase(found);

    stage_.guarded("a touch listener", [&] {
        if (finger.focus) {
            // When the focused node is gone the event is dropped; it does not fall back to the
            // nodes under the finger.
            if (const NodePtr node = finger.focus->lock()) deliver(*node, event);
            return;
        }
        // Collected first, since listeners change the tree.
        std::vector<NodePtr> listeners;
        collectListeners(stage_.root(), {}, position, listeners);
        for (const NodePtr& node : listeners) {
            if (deliver(*node, event)) return;
        }
    });
}

void TouchRouter::cancelAll() {
    while (!fingers_.empty())
        route(fingers_.begin()->first, TouchPhase::cancelled, fingers_.begin()->second.position);
}

void TouchRouter::cancelWithin(const Node& part) {
    const auto isHeldWithin = [&part](const Finger& finger) {
        const NodePtr node = finger.focus ? finger.focus->lock() : nullptr;
        for (const Node* holder = node.get(); holder; holder = holder->parent()) {
            if (holder == &part) return true;
        }
        return false;
    };
    // Gathered first, since `route` erases from the map that the loop walks.
    std::vector<std::pair<int, Point>> held;
    for (const auto& [id, finger] : fingers_) {
        if (isHeldWithin(finger)) held.emplace_back(id, finger.position);
    }
    for (const auto& [id, position] : held) route(id, TouchPhase::cancelled, position);
}

void TouchRouter::setFocus(int id, Node* node) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    found->second.focus = node ? std::optional(node->weak_from_this()) : std::nullopt;
}

// Appends the hit listeners front to back: later children first, and a group after its children. A
// group counts as hit when something in it is, so its listener gets what its children let through.
bool TouchRouter::collectListeners(Node& node, const Transform& outer, Point position,
                                   std::vector<NodePtr>& found) {
    if (!node.isVisible || !node.isTouchable || node.alpha <= 0) return false;
    const Transform transform = outer * node.localTransform();
    if (transform.determinant() == 0) return false;

    bool hit = false;
    if (const Group* group = node.asGroup()) {
        // Iterators rather than a reversed view, which clang cannot yet build with this standard library.
        const std::vector<NodePtr>& children = group->children();
        // NOLINTNEXTLINE(modernize-loop-convert): the range form needs that view
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            // `|=` still visits the siblings behind a hit, which must be in the list in case the
            // event falls through.
            hit |= collectListeners(**child, transform, position, found);
        }
    } else if (const Box box = node.localBounds().value_or(Box{}); box.width() > 0 && box.height() > 0) {
        hit = box.contains(transform.unmap(position));
    }
    if (hit && node.touchListener_) found.push_back(node.shared_from_this());
    return hit;
}

bool TouchRouter::deliver(Node& node, TouchEvent event) {
    // A node that lost its listener since the search counts as not consuming, and the next one
    // gets its turn.
    const auto listener = node.touchListener_;
    event.target = &node;
    return listener && (*listener)(event);
}

}  // namespace slots::stage
