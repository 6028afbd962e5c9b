/*
 * Small value types for positions, sizes and rectangles, usable in constant expressions. `Box`
 * stores its four edges and derives size and centre from them, while `at` and `around` build one
 * from a corner or a centre. Nothing puts the edges in order, so a negative width or height gives
 * a box that contains no point.
 */
#pragma once

#include <algorithm>

namespace slots {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// An upright rectangle; y grows downwards.
struct Box {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static constexpr Box at(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }
    static constexpr Box around(Point centre, Size size) {
        return at({centre.x - size.width / 2, centre.y - size.height / 2}, size);
    }

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    // All four edges count as inside, so a point on the border between two touching boxes is in
    // both.
    constexpr bool contains(Point p) const {
        return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
    }
    // A default box is not neutral here: it is the point (0, 0), and stretches the result to the
    // origin.
    constexpr Box united(Box other) const {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }

    friend constexpr bool operator==(Box, Box) = default;
};

}  // namespace slots
