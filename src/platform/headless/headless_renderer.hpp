#pragma once

#include <vector>

#include "platform/renderer.hpp"

namespace slots::platform {

/// Decodes no pixels, and keeps the triangles of the last frame.
class HeadlessRenderer : public Renderer {
public:
    /// Of a file that exists but is no picture, such as a test's empty one.
    static constexpr PixelSize DEFAULT_TEXTURE_SIZE{256, 256};

    struct Picture : Texture {
        Picture(std::string what, PixelSize pixels) : source(std::move(what)), pixelSize(pixels) {}
        PixelSize size() const override { return pixelSize; }

        std::string source;  ///< the file's path, or the text
        PixelSize pixelSize;
    };
    struct Draw {
        const Texture* texture = nullptr;
        Blend blend = Blend::normal;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::optional<Box> clip;
        int maskDepth = 0;
    };

    explicit HeadlessRenderer(PixelSize size = {1136, 640}) : output(size) {}

    PixelSize output;
    std::vector<Draw> draws;
    std::vector<std::filesystem::path> loadedFiles;

    std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file) override;
    /// Every letter is half as wide as the font's size.
    std::shared_ptr<Texture> renderText(const TextRequest& request) override;
    PixelSize outputSize() const override { return output; }
    void beginFrame() override { draws.clear(); }
    void draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override;
    void setClip(std::optional<Box> clip) override { clip_ = clip; }
    void beginMask() override { ++maskDepth_; }
    void endMask(const Texture& /*mask*/, std::span<const Vertex, 4> /*quad*/) override { --maskDepth_; }
    void endFrame() override {}

private:
    std::optional<Box> clip_;
    int maskDepth_ = 0;
};

}  // namespace slots::platform
