/*
 * Computes a node's size and its place on the stage, and takes it off again. The size is the local
 * bounds times a stretch kept apart from the public scales; `localTransform` joins both with
 * rotation and anchor, and `contentTransform` chains the result through the parents.
 */
#include "stage/node.hpp"

#include <cmath>
#include <numbers>

#include "stage/group.hpp"

namespace slots::stage {

double Node::width() const {
    return localBounds().value_or(Box{}).width() * stretch_.width;
}

double Node::height() const {
    return localBounds().value_or(Box{}).height() * stretch_.height;
}

void Node::setWidth(double width) {
    const double natural = localBounds().value_or(Box{}).width();
    // Bounds 50 wide set to 100 give a stretch of 2. Empty bounds keep the old stretch, as there
    // is nothing to divide by.
    if (natural > 0) stretch_.width = width / natural;
}

void Node::setHeight(double height) {
    const double natural = localBounds().value_or(Box{}).height();
    if (natural > 0) stretch_.height = height / natural;
}

void Node::setSize(Size size) {
    setWidth(size.width);
    setHeight(size.height);
}

Box Node::contentBounds() const {
    return contentTransform()(localBounds().value_or(Box{}));
}

Point Node::localToContent(Point local) const {
    return contentTransform()(local);
}

Point Node::contentToLocal(Point content) const {
    return contentTransform().unmap(content);
}

bool Node::isShown() const {
    return !removed_ && isVisible && alpha > 0 && (!parent_ || parent_->isShown());
}

void Node::removeSelf() {
    if (removed_) return;
    // The parent may hold the last reference, and there is still work to do after detaching.
    const NodePtr keepAlive = shared_from_this();
    if (parent_) parent_->detach(*this);
    dropListeners();
    markRemoved();
}

void Node::toFront() {
    if (parent_) parent_->insert(shared_from_this());
}

void Node::toBack() {
    if (parent_) parent_->insert(1, shared_from_this());
}

void Node::setTouchListener(TouchListener listener) {
    // A removed node ends up without a listener, whatever is passed.
    touchListener_ = listener && !removed_ ? std::make_shared<TouchListener>(std::move(listener)) : nullptr;
}

void Node::dropListeners() {
    touchListener_.reset();
}

Transform Node::localTransform() const {
    const double scaleX = xScale * stretch_.width;
    const double scaleY = yScale * stretch_.height;
    Transform transform{scaleX, 0, 0, scaleY, x, y};
    if (rotation != 0) {
        const double radians = rotation * std::numbers::pi / 180;
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        transform = {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
    }
    if (!isAnchored()) return transform;
    // The shift applies before scale and rotation, so the anchor lands on x, y. Bounds from -50 to
    // 50 with `anchorX` 0 shift by 50, which puts the left edge at x.
    const Box box = localBounds().value_or(Box{});
    return transform *
           Transform{.tx = -(box.xMin + anchorX * box.width()), .ty = -(box.yMin + anchorY * box.height())};
}

Transform Node::contentTransform() const {
    return parent_ ? parent_->contentTransform() * localTransform() : localTransform();
}

}  // namespace slots::stage
