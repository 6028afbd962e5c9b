#pragma once

#include <vector>

#include "base/color.hpp"
#include "stage/node.hpp"

namespace slots::stage {

/// A rectangle. With a clear fill it shows nothing and still takes touches.
class Rect : public Node {
public:
    explicit Rect(Size size, Paint paint = {}) : fill(paint), size_(size) {}

    Paint fill;
    Color strokeColor;
    double strokeWidth = 0;  ///< centred on the edge
    double cornerRadius = 0;

    void setWidth(double width) override { size_.width = width; }
    void setHeight(double height) override { size_.height = height; }

    std::optional<Box> localBounds() const override { return Box::around({}, size_); }
    void draw(Canvas& canvas, const Transform& transform, double opacity) const override;

private:
    Size size_;
};

/// Joined straight pieces through `points`, which are in the parent's coordinates while x and y are 0.
class Line : public Node {
public:
    Line(std::vector<Point> path, Color color, double width)
        : points(std::move(path)), strokeColor(color), strokeWidth(width) {}

    std::vector<Point> points;
    Color strokeColor;
    double strokeWidth;

    std::optional<Box> localBounds() const override;
    void draw(Canvas& canvas, const Transform& transform, double opacity) const override;

protected:
    bool isAnchored() const override { return false; }
};

}  // namespace slots::stage
