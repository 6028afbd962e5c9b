#pragma once

#include <string_view>
#include <vector>

#include "stage/image.hpp"
#include "stage/node.hpp"
#include "stage/shapes.hpp"
#include "stage/sprite.hpp"
#include "stage/text.hpp"

namespace slots::stage {

/// Shows a group only where the frame is opaque. It is centred on `position` in the group's coordinates, and
/// does not clip hit testing.
struct Mask {
    Frame frame;
    Point position;
    double xScale = 1;
    double yScale = 1;
};

/// Children, drawn first to last.
class Group : public Node {
public:
    ~Group() override;

    /// Whether the anchor places the group by its children's bounds; otherwise x and y place its origin.
    bool anchorChildren = false;
    std::optional<Mask> mask;
    /// A cheaper mask for groups that are not rotated: only this box of the group's coordinates shows.
    std::optional<Box> clip;

    /// Makes a node of any kind and puts it in front.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto node = std::make_shared<T>(std::forward<Args>(args)...);
        insert(node);
        return node;
    }
    GroupPtr addGroup(Point at = {});
    ImagePtr addImage(Frame frame, Point at = {});
    ImagePtr addImage(Frame frame, Point at, Size size);
    SpritePtr addSprite(Sequences sequences, Point at = {});
    SpritePtr addSprite(std::vector<Sequence> sequences, Point at = {});
    RectPtr addRect(Box box, Paint fill);
    LinePtr addLine(std::vector<Point> points, Color color, double width);
    TextPtr addText(Stage& stage, std::string text, Point at, TextStyle style);

    /// Moves a node here from wherever it is: to the front, or to `index` (1 is the back).
    void insert(NodePtr node);
    void insert(int index, NodePtr node);
    void removeChildren();
    const std::vector<NodePtr>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }

    /// The frontmost node of that name below this group that is visible, or null.
    NodePtr find(std::string_view nodeName) const;

    void dropListeners() override;
    std::optional<Box> localBounds() const override;
    void draw(Canvas& canvas, const Transform& transform, double opacity) const override;
    Group* asGroup() override { return this; }

protected:
    bool isAnchored() const override { return anchorChildren; }
    void markRemoved() override;

private:
    friend class Node;

    void detach(Node& child);

    std::vector<NodePtr> children_;
};

}  // namespace slots::stage
