/*
 * Turns rectangles and polylines into quads for the canvas. A rectangle is built from half an
 * outline: mirrored pairs of its points give horizontal slices for the fill, and the half turned
 * by 180 degrees completes the ring for the stroke. A line is built piece by piece, with joints
 * from mitre(), so that the end of one piece is the start of the next. Points are worked out in
 * local coordinates and transformed only as they go into a quad.
 */
#include "stage/shapes.hpp"

#include <cmath>
#include <numbers>

#include "stage/canvas.hpp"

namespace slots::stage {
namespace {

constexpr int CORNER_STEPS = 8;
constexpr double LONGEST_MITRE = 2.5;  // in half line widths

Color mix(const Paint& paint, double share) {
    const Color &from = paint.top, &to = paint.bottom;
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

/// The right half of a rounded rectangle's outline around the origin, from top to bottom.
class HalfOutline {
public:
    // The radius is clamped to half the shorter side: 100 by 40 with a corner radius of 30 gets
    // 20. Members are initialised in the order of their declaration, which must stay half_,
    // radius_, steps_, since the later ones are computed from the earlier.
    HalfOutline(Size size, double cornerRadius)
        : half_{std::abs(size.width) / 2, std::abs(size.height) / 2},
          radius_(std::clamp(cornerRadius, 0.0, std::min(half_.x, half_.y))),
          steps_(radius_ > 0 ? CORNER_STEPS : 0) {}

    int count() const { return 2 * (steps_ + 1); }

    /// Point `index` (from 0) of the outline moved outwards by `outset`.
    Point at(int index, double outset = 0) const {
        const bool upper = index <= steps_;
        const double side = upper ? -1 : 1;
        if (steps_ == 0) return {half_.x + outset, side * (half_.y + outset)};
        // The upper corner runs from 0 to 90 degrees in eight steps and the lower one back again.
        // Of the 18 points, 0 is at the top, 8 and 9 bound the straight side, and 17 is at the
        // bottom.
        const double angle = std::numbers::pi / 2 * (upper ? index : count() - 1 - index) / steps_;
        return {half_.x - radius_ + (radius_ + outset) * std::sin(angle),
                side * (half_.y - radius_ + (radius_ + outset) * std::cos(angle))};
    }

    /// Point `index` of the whole outline, clockwise and endless.
    Point around(int index, double outset) const {
        // A sharp 100 by 40 rectangle gives (50, -20), (50, 20), then both negated as (-50, 20),
        // (-50, -20), and index 4 is the first again.
        return at(index % count(), outset) * (index / count() % 2 == 0 ? 1 : -1);
    }

private:
    Point half_;
    double radius_;
    int steps_;
};

Point unitNormal(Point from, Point to) {
    const Point along = to - from;
    const double length = std::hypot(along.x, along.y);
    return length > 0 ? Point{-along.y, along.x} * (1 / length) : Point{};
}

/// From a point of a line of width 2 to its edge, such that neighbouring pieces meet without gap or overlap.
Point mitre(const std::vector<Point>& points, std::size_t index) {
    const Point before = index > 0 ? unitNormal(points[index - 1], points[index]) : Point{};
    const Point after = index + 1 < points.size() ? unitNormal(points[index], points[index + 1]) : Point{};
    const Point sum = before + after;
    if (before == Point{} || after == Point{}) return sum;
    // The sum of two unit normals gets shorter as the turn gets sharper. At a right angle it is
    // 1.41 long and the mitre 2 / 1.41 = 1.41; below 0.8 the limit of 2.5 applies. A full reversal
    // leaves no direction, so the normal before it serves.
    const double length = std::hypot(sum.x, sum.y);
    return length > 0 ? sum * (std::min(2 / length, LONGEST_MITRE) / length) : before;
}

}  // namespace

void Rect::draw(Canvas& canvas, const Transform& transform, double opacity) const {
    const HalfOutline outline(size_, cornerRadius);
    // A height of 0 would make colorAt divide by zero.
    if ((fill.top.a > 0 || fill.bottom.a > 0) && size_.height != 0) {
        canvas.use(nullptr);
        const auto colorAt = [&](Point p) { return mix(fill, p.y / std::abs(size_.height) + 0.5); };
        for (int i = 0; i + 1 < outline.count(); ++i) {
            const Point top = outline.at(i);
            const Point bottom = outline.at(i + 1);
            canvas.quad({transform(Point{-top.x, top.y}), transform(top), transform(bottom),
                         transform(Point{-bottom.x, bottom.y})},
                        {colorAt(top), colorAt(bottom)}, opacity);
        }
    }
    if (strokeWidth > 0) {
        canvas.use(nullptr);
        const auto edge = [&](int i, double side) {
            return transform(outline.around(i, side * strokeWidth / 2));
        };
        for (int i = 0; i < 2 * outline.count(); ++i) {
            canvas.quad({edge(i, 1), edge(i + 1, 1), edge(i + 1, -1), edge(i, -1)}, strokeColor, opacity);
        }
    }
}

std::optional<Box> Line::localBounds() const {
    std::optional<Box> bounds;
    for (const Point point : points) {
        const Box box = Box::around(point, {strokeWidth, strokeWidth});
        bounds = bounds ? bounds->united(box) : box;
    }
    return bounds;
}

void Line::draw(Canvas& canvas, const Transform& transform, double opacity) const {
    // Slanted edges would show steps, so each side fades out over one output pixel.
    const double scale = std::sqrt(std::abs(transform.determinant()));
    if (scale == 0 || strokeWidth <= 0) return;
    // A width of 4 at scale 2 gives a core of 1.75 and a fringe of 2.25, so the fade is half a
    // unit, or one pixel, wide and centred on the true edge at 2. A line thinner than a pixel has
    // no core, only the two fades.
    const double core = std::max(0.0, strokeWidth / 2 - 0.5 / scale);
    const double fringe = core + 1 / scale;
    Color faded = strokeColor;
    faded.a = 0;

    canvas.use(nullptr);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point start = mitre(points, i);
        const Point end = mitre(points, i + 1);
        const auto band = [&](double from, double to, const Paint& paint) {
            canvas.quad({transform(points[i] + start * from), transform(points[i + 1] + end * from),
                         transform(points[i + 1] + end * to), transform(points[i] + start * to)},
                        paint, opacity);
        };
        band(-fringe, -core, {faded, strokeColor});
        band(-core, core, strokeColor);
        band(core, fringe, {strokeColor, faded});
    }
}

}  // namespace slots::stage
