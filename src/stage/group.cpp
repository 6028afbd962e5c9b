/*
 * Keeps a tree of nodes in which a group shares ownership of its children and each child points
 * back to its parent. The add functions create a node, and all of them go through insert, which
 * takes a node from its old parent before it joins the new one. Drawing, searching and measuring
 * walk down the tree, and drawing combines transform, opacity and clip on the way.
 */
#include "stage/group.hpp"

#include <algorithm>
#include <stdexcept>

#include "stage/canvas.hpp"

namespace slots::stage {
namespace {

template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> node, Point at) {
    node->setPosition(at);
    return node;
}

// Boxes that do not meet give an empty box rather than an inverted one: 0 to 10 with 20 to 30
// becomes 20 to 20.
Box intersection(Box a, Box b) {
    const Point topLeft{std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin)};
    return {topLeft.x, topLeft.y, std::max(topLeft.x, std::min(a.xMax, b.xMax)),
            std::max(topLeft.y, std::min(a.yMax, b.yMax))};
}

}  // namespace

Group::~Group() {
    // Others may still share a child, and its pointer to this group would dangle.
    for (const NodePtr& child : children_) child->parent_ = nullptr;
}

GroupPtr Group::addGroup(Point at) {
    return placed(add<Group>(), at);
}

ImagePtr Group::addImage(Frame frame, Point at) {
    return placed(add<Image>(std::move(frame)), at);
}

ImagePtr Group::addImage(Frame frame, Point at, Size size) {
    ImagePtr image = addImage(std::move(frame), at);
    image->setSize(size);
    return image;
}

SpritePtr Group::addSprite(Sequences sequences, Point at) {
    return placed(add<Sprite>(std::move(sequences)), at);
}

SpritePtr Group::addSprite(std::vector<Sequence> sequences, Point at) {
    return addSprite(std::make_shared<const std::vector<Sequence>>(std::move(sequences)), at);
}

RectPtr Group::addRect(Box box, Paint fill) {
    // A rectangle is positioned by its centre: a box from 10 to 30 is 20 wide and placed at 20.
    return placed(add<Rect>(box.size(), fill), box.centre());
}

LinePtr Group::addLine(std::vector<Point> points, Color color, double width) {
    return add<Line>(std::move(points), color, width);
}

TextPtr Group::addText(Stage& stage, std::string text, Point at, TextStyle style) {
    return placed(add<Text>(stage, std::move(text), std::move(style)), at);
}

void Group::insert(NodePtr node) {
    insert(numChildren() + 1, std::move(node));
}

void Group::insert(int index, NodePtr node) {
    // Removal is final: a removed node cannot come back, and a node put into a removed group is
    // removed with it.
    if (node->isRemoved()) return;
    if (isRemoved()) {
        node->removeSelf();
        return;
    }
    // Walks from this group up to the root, because a group placed inside itself or its own
    // descendant would form a cycle.
    for (const Node* above = this; above; above = above->parent_) {
        if (above == node.get()) throw std::logic_error("A group cannot hold itself");
    }
    if (node->parent_) node->parent_->detach(*node);
    node->parent_ = this;
    // The index is clamped after the node has left its old parent. Moving A to 3 among A, B, C
    // therefore leaves B and C, puts A at offset 2 and gives B, C, A.
    children_.insert(children_.begin() + std::clamp(index - 1, 0, numChildren()), std::move(node));
}

void Group::removeChildren() {
    while (!children_.empty()) {
        // The copy keeps the child alive after detach drops the group's share. The list is read
        // afresh each time round, as a removal may change it.
        const NodePtr child = children_.back();
        detach(*child);
        child->removeSelf();
    }
}

NodePtr Group::find(std::string_view nodeName) const {
    // Iterators rather than a reversed view, which clang cannot yet build with this standard library.
    // NOLINTNEXTLINE(modernize-loop-convert): the range form needs that view
    for (auto last = children_.rbegin(); last != children_.rend(); ++last) {
        const NodePtr& child = *last;
        if (!child->isVisible || child->alpha <= 0) continue;
        if (child->name == nodeName) return child;
        if (const Group* group = child->asGroup()) {
            if (NodePtr found = group->find(nodeName)) return found;
        }
    }
    return nullptr;
}

void Group::dropListeners() {
    Node::dropListeners();
    // A listener's captures may remove nodes as they are destroyed.
    for (const NodePtr& child : std::vector(children_)) child->dropListeners();
}

// Hidden children count too, while those without bounds are passed over. A group with nothing to
// measure has no bounds, which differs from an empty box.
std::optional<Box> Group::localBounds() const {
    std::optional<Box> bounds;
    for (const NodePtr& child : children_) {
        if (const std::optional<Box> own = child->localBounds()) {
            const Box box = child->localTransform()(*own);
            bounds = bounds ? bounds->united(box) : box;
        }
    }
    return bounds;
}

void Group::draw(Canvas& canvas, const Transform& transform, double opacity) const {
    // Kept so that a nested clip can only narrow the outer one, which is restored at the end for
    // the siblings drawn later.
    const std::optional<Box> outerClip = canvas.clip();
    if (clip) canvas.setClip(outerClip ? intersection(*outerClip, transform(*clip)) : transform(*clip));
    const bool masked = mask && mask->frame.texture;
    if (masked) canvas.beginMask();

    for (const NodePtr& child : children_) {
        if (!child->isVisible || child->alpha <= 0) continue;
        child->draw(canvas, transform * child->localTransform(), opacity * std::min(child->alpha, 1.0));
    }

    if (masked) {
        // The mask is closed while the group's clip still applies, and its size follows the frame
        // and the two scales.
        const Size size{mask->frame.size.width * mask->xScale, mask->frame.size.height * mask->yScale};
        canvas.endMask(mask->frame, mapCorners(transform, Box::around(mask->position, size)));
    }
    if (clip) canvas.setClip(outerClip);
}

void Group::markRemoved() {
    Node::markRemoved();
    for (const NodePtr& child : children_) child->markRemoved();
}

void Group::detach(Node& child) {
    // The parent is cleared first, since erasing may drop the last reference and destroy the
    // child.
    child.parent_ = nullptr;
    std::erase_if(children_, [&](const NodePtr& each) { return each.get() == &child; });
}

}  // namespace slots::stage
