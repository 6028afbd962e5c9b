#pragma once

#include <array>
#include <vector>

#include "platform/desktop/sdl_display.hpp"
#include "platform/renderer.hpp"

struct SDL_Texture;

namespace slots::platform {

class SdlFonts;

/// The pixels of a frame, row by row, as red, green and blue bytes.
struct Snapshot {
    PixelSize size;
    std::vector<std::uint8_t> rgb;
};

/// Draws with premultiplied alpha throughout. Pictures for a window are decoded on other threads as soon as
/// they are loaded; offscreen, where few frames are drawn, only when one needs them.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(const DisplayOptions& options, const std::filesystem::path& resources);
    ~SdlRenderer() override;

    SdlDisplay& display() { return *display_; }
    /// The last frame of an offscreen renderer.
    Snapshot snapshot();

    std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file) override;
    std::shared_ptr<Texture> renderText(const TextRequest& request) override;
    PixelSize outputSize() const override;
    void beginFrame() override;
    void draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override;
    void setClip(std::optional<Box> clip) override;
    void beginMask() override;
    void endMask(const Texture& mask, std::span<const Vertex, 4> quad) override;
    void endFrame() override;

private:
    enum class Mix { over, add, keepWhereOpaque };

    void drawTriangles(SDL_Texture* texture, Mix mix, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    void selectTarget();

    std::shared_ptr<SdlDisplay> display_;
    std::unique_ptr<SdlFonts> fonts_;
    bool offscreen_;
    Box screenBox_;
    std::optional<Box> clip_;
    /// One for each depth of nested masks, as large as the screen.
    std::vector<std::shared_ptr<SDL_Texture>> layers_;
    std::size_t depth_ = 0;
    std::vector<std::array<std::uint8_t, 4>> colors_;
};

}  // namespace slots::platform
