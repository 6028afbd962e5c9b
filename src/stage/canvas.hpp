#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/color.hpp"
#include "platform/renderer.hpp"
#include "stage/image_sheet.hpp"
#include "stage/transform.hpp"

namespace slots::stage {

/// Corners in output pixels, clockwise from the top left.
using Quad = std::array<Point, 4>;

Quad mapCorners(const Transform& transform, Box box);

/// Collects quads and hands them to the renderer in as few calls as their textures allow.
class Canvas {
public:
    explicit Canvas(platform::Renderer& renderer) : renderer_(renderer) {}

    void begin();
    void end();

    /// Chooses what the following quads are filled with; null is plain colour.
    void use(const platform::Texture* texture, platform::Blend blend = platform::Blend::normal);
    /// The paint runs from the quad's first edge to its last.
    void quad(const Quad& corners, const Paint& paint, double opacity, Box region = {});

    std::optional<Box> clip() const { return clip_; }
    void setClip(std::optional<Box> clip);
    void beginMask();
    void endMask(const Frame& mask, const Quad& corners);

private:
    void flush();

    platform::Renderer& renderer_;
    const platform::Texture* texture_ = nullptr;
    platform::Blend blend_ = platform::Blend::normal;
    Box screen_;
    std::optional<Box> clip_;
    std::vector<platform::Vertex> vertices_;
    std::vector<int> indices_;  // the same for every batch, so only ever extended
};

}  // namespace slots::stage
