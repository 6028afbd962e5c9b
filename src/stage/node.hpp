#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/geometry.hpp"
#include "stage/fwd.hpp"
#include "stage/touch.hpp"
#include "stage/transform.hpp"

namespace slots::stage {

/// Anything on the stage. Nodes are shared: a parent keeps its children alive, and a removed node stays safe
/// to use but is never again drawn, touched or animated.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    double x = 0;  ///< of the anchor, in the parent
    double y = 0;
    double xScale = 1;  ///< negative mirrors
    double yScale = 1;
    double rotation = 0;  ///< degrees, clockwise
    double alpha = 1;
    double anchorX = 0.5;  ///< 0 is the left edge, 1 the right
    double anchorY = 0.5;
    bool isVisible = true;
    bool isTouchable = true;  ///< false lets touches pass the node and all below it
    std::string name;         ///< lets `Group::find`, and so tests and tour scripts, find the node

    Point position() const { return {x, y}; }
    void setPosition(Point to) { x = to.x, y = to.y; }
    void setScale(double scale) { xScale = yScale = scale; }
    void setAnchor(double horizontal, double vertical) { anchorX = horizontal, anchorY = vertical; }

    /// The size before scaling. A group's is that of its children's bounds.
    double width() const;
    double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(Size size);

    /// The upright box around the node as it is seen, in content units.
    Box contentBounds() const;
    /// The local origin is the centre of an image, rectangle or text, and the origin of a group.
    Point localToContent(Point local = {}) const;
    Point contentToLocal(Point content) const;

    Group* parent() const { return parent_; }
    /// Whether the node and all groups above it are visible and not fully transparent.
    bool isShown() const;
    bool isRemoved() const { return removed_; }
    /// Takes the node and all below it off the stage for good and drops their listeners.
    void removeSelf();
    void toFront();
    void toBack();

    /// Replaces the touch listener. A group's listener hears the touches that hit a node below it.
    void setTouchListener(TouchListener listener);
    bool hasTouchListener() const { return touchListener_ != nullptr; }
    /// Drops the listeners of the node and all below it; the picture stays.
    virtual void dropListeners();

    /// From local coordinates to the parent's.
    Transform localTransform() const;
    Transform contentTransform() const;
    /// In local coordinates; nothing for a group with nothing in it.
    virtual std::optional<Box> localBounds() const = 0;
    /// `transform` maps local coordinates to output pixels, and `opacity` includes this node's alpha.
    virtual void draw(Canvas& canvas, const Transform& transform, double opacity) const = 0;
    virtual Group* asGroup() { return nullptr; }
    virtual Sprite* asSprite() { return nullptr; }

protected:
    /// Whether the anchor places the node by its bounds.
    virtual bool isAnchored() const { return true; }
    virtual void markRemoved() { removed_ = true; }

private:
    friend class Group;
    friend class TouchRouter;

    Group* parent_ = nullptr;
    bool removed_ = false;
    Size stretch_{1, 1};
    std::shared_ptr<const TouchListener> touchListener_;
};

}  // namespace slots::stage
