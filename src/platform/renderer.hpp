#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/geometry.hpp"

namespace slots::platform {

/// A picture that a renderer can draw. It may outlive the renderer that made it.
class Texture {
public:
    virtual ~Texture() = default;
    virtual PixelSize size() const = 0;
};

struct Vertex {
    float x, y;               ///< in output pixels
    std::uint8_t r, g, b, a;  ///< multiplies the texture; not premultiplied
    float u, v;               ///< from 0 to 1
};

enum class Blend { normal, add };
enum class TextAlign { left, center, right };

struct TextRequest {
    std::string text;  ///< UTF-8; "\n" starts a new line
    std::string font;  ///< the file "fonts/<font>.ttf" among the app's resources
    int pixelSize = 0;
    int wrapWidth = 0;  ///< in pixels; 0 does not wrap
    TextAlign align = TextAlign::left;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// A PNG or JPEG file, or null when it cannot be loaded.
    virtual std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file) = 0;
    /// White lettering on a clear ground, or null for an empty text. Throws when the font is unknown.
    virtual std::shared_ptr<Texture> renderText(const TextRequest& request) = 0;

    /// The pixels that show the device's screen, in landscape. Changes when the window is resized.
    virtual PixelSize outputSize() const = 0;

    /// Clears to black.
    virtual void beginFrame() = 0;
    /// Triangles of one texture, or of plain colour when `texture` is null.
    virtual void draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;
    /// Limits drawing to a box of output pixels, or lifts the limit.
    virtual void setClip(std::optional<Box> clip) = 0;
    /// What is drawn until the matching `endMask` shows only through that mask. Masks nest.
    virtual void beginMask() = 0;
    /// The mask is the alpha of `mask` over `quad` (clockwise from the top left); nothing shows outside it.
    virtual void endMask(const Texture& mask, std::span<const Vertex, 4> quad) = 0;
    virtual void endFrame() = 0;
};

}  // namespace slots::platform
