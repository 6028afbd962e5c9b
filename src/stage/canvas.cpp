/*
 * Batches textured and plain quads between begin and end. Quads gather in vertices_ as long as the
 * texture and blend stay the same, and flush sends them in one draw call. Whatever changes the
 * renderer's state flushes first, because waiting quads must be drawn under the state they were
 * added with.
 */
#include "stage/canvas.hpp"

#include <algorithm>

namespace slots::stage {
namespace {

std::uint8_t toByte(double channel) {
    // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128. The clamp keeps channels outside
    // 0 to 1 from overflowing the byte.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0, 1.0) * 255 + 0.5);
}

platform::Vertex tinted(Color color, double opacity) {
    return {.r = toByte(color.r), .g = toByte(color.g), .b = toByte(color.b), .a = toByte(color.a * opacity)};
}

platform::Vertex placed(platform::Vertex vertex, Point at, double u, double v) {
    vertex.x = static_cast<float>(at.x);
    vertex.y = static_cast<float>(at.y);
    vertex.u = static_cast<float>(u);
    vertex.v = static_cast<float>(v);
    return vertex;
}

// The corners and the region are both taken clockwise from the top left, so the picture keeps its
// orientation when the quad is turned.
std::array<platform::Vertex, 4> toVertices(const Quad& corners, const Paint& paint, double opacity,
                                           Box region) {
    const platform::Vertex top = tinted(paint.top, opacity);
    const platform::Vertex bottom = tinted(paint.bottom, opacity);
    return {placed(top, corners[0], region.xMin, region.yMin),
            placed(top, corners[1], region.xMax, region.yMin),
            placed(bottom, corners[2], region.xMax, region.yMax),
            placed(bottom, corners[3], region.xMin, region.yMax)};
}

// Compares only the bounding box of the corners, so a turned quad near the box may be kept
// although none of it shows. One that merely touches an edge counts as outside.
bool liesOutside(const Quad& corners, Box box) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return right <= box.xMin || left >= box.xMax || bottom <= box.yMin || top >= box.yMax;
}

}  // namespace

Quad mapCorners(const Transform& transform, Box box) {
    return {transform(Point{box.xMin, box.yMin}), transform(Point{box.xMax, box.yMin}),
            transform(Point{box.xMax, box.yMax}), transform(Point{box.xMin, box.yMax})};
}

void Canvas::begin() {
    renderer_.beginFrame();
    const PixelSize output = renderer_.outputSize();
    // Read anew each frame, since the output may have changed size.
    screen_ = {0, 0, static_cast<double>(output.width), static_cast<double>(output.height)};
}

void Canvas::end() {
    flush();
    renderer_.endFrame();
}

void Canvas::use(const platform::Texture* texture, platform::Blend blend) {
    if (texture == texture_ && blend == blend_) return;
    flush();
    texture_ = texture;
    blend_ = blend;
}

void Canvas::quad(const Quad& corners, const Paint& paint, double opacity, Box region) {
    // A clip replaces the screen in this test. Quads out of sight never reach the batch.
    if (liesOutside(corners, clip_.value_or(screen_))) return;
    const auto four = toVertices(corners, paint, opacity, region);
    vertices_.insert(vertices_.end(), four.begin(), four.end());
}

void Canvas::setClip(std::optional<Box> clip) {
    flush();
    clip_ = clip;
    renderer_.setClip(clip);
}

void Canvas::beginMask() {
    flush();
    renderer_.beginMask();
}

void Canvas::endMask(const Frame& mask, const Quad& corners) {
    flush();
    renderer_.endMask(*mask.texture, toVertices(corners, {}, 1, mask.region));
}

void Canvas::flush() {
    if (vertices_.empty()) return;
    // Each quad has four vertices and two triangles, so 3 quads need 18 indices. The second quad
    // starts at vertex 4 and gets 4, 5, 6, 4, 6, 7.
    const std::size_t indexCount = vertices_.size() / 4 * 6;
    while (indices_.size() < indexCount) {
        const int first = static_cast<int>(indices_.size() / 6 * 4);
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // An earlier, larger batch may have left more indices than this one needs, so only the first
    // part is passed.
    renderer_.draw(texture_, blend_, vertices_, std::span(indices_).first(indexCount));
    vertices_.clear();
}

}  // namespace slots::stage
