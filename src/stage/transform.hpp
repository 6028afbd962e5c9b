#pragma once

#include "base/geometry.hpp"

namespace slots::stage {

/// An affine map of the plane.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped corners.
    constexpr Box operator()(Box box) const {
        const auto corner = [this](double x, double y) { return Box::at((*this)(Point{x, y}), {}); };
        return corner(box.xMin, box.yMin)
            .united(corner(box.xMax, box.yMin))
            .united(corner(box.xMax, box.yMax))
            .united(corner(box.xMin, box.yMax));
    }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Point origin = (*this)(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    constexpr double determinant() const { return a * d - b * c; }

    /// The point that maps to `p`; the origin when the map squashes the plane flat.
    constexpr Point unmap(Point p) const {
        const double det = determinant();
        if (det == 0) return {};
        return {(d * (p.x - tx) - c * (p.y - ty)) / det, (a * (p.y - ty) - b * (p.x - tx)) / det};
    }
};

}  // namespace slots::stage
