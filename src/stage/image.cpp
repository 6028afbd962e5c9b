/*
 * Draws a frame centred on the image's origin, either as a single quad or, once a corner has been
 * offset, as a grid of small quads that bends with the corners. The bounds give the quad that the
 * canvas receives.
 */
#include "stage/image.hpp"

#include <cmath>

#include "stage/canvas.hpp"

namespace slots::stage {
namespace {

// Two triangles would fold the picture along their diagonal; a grid bends it smoothly.
constexpr int DISTORTION_GRID = 8;

Point between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

void drawDistorted(Canvas& canvas, const Quad& corners, Box region, Color color, double opacity) {
    // Finds the points at share u along the top and bottom edges, then goes the share v from one
    // to the other. Neighbouring cells share their corners, so the grid has no gaps.
    const auto at = [&](double u, double v) {
        return between(between(corners[0], corners[1], u), between(corners[3], corners[2], u), v);
    };
    constexpr double STEP = 1.0 / DISTORTION_GRID;
    const Size cell{region.width() * STEP, region.height() * STEP};
    for (int row = 0; row < DISTORTION_GRID; ++row) {
        for (int column = 0; column < DISTORTION_GRID; ++column) {
            const double u = column * STEP;
            const double v = row * STEP;
            canvas.quad({at(u, v), at(u + STEP, v), at(u + STEP, v + STEP), at(u, v + STEP)}, color, opacity,
                        Box::at({region.xMin + column * cell.width, region.yMin + row * cell.height}, cell));
        }
    }
}

}  // namespace

std::optional<Box> Image::localBounds() const {
    // Width and height are overridden separately, so either can be set while the other stays the
    // frame's.
    return Box::around({}, {width_.value_or(frame_.size.width), height_.value_or(frame_.size.height)});
}

void Image::draw(Canvas& canvas, const Transform& transform, double opacity) const {
    if (!frame_.texture) return;
    canvas.use(frame_.texture.get(), blend);
    // The qualified name bypasses overrides, so a subclass that reports other bounds does not
    // change the size of the picture.
    Quad corners = mapCorners(transform, *Image::localBounds());
    if (cornerOffsets == Quad{}) {
        canvas.quad(corners, fillColor, opacity, frame_.region);
        return;
    }
    // Offsets are in the image's own coordinates. Subtracting the mapped origin leaves their scale
    // and turn without the shift: at scale 2 and shift 100, an offset of 5 maps to 110 and adds
    // 10.
    const Point origin = transform(Point{});
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = corners[i] + transform(cornerOffsets[i]) - origin;
    drawDistorted(canvas, corners, frame_.region, fillColor, opacity);
}

}  // namespace slots::stage
