#pragma once

#include <memory>

#include "platform/desktop/sdl_renderer.hpp"

namespace slots::bench {

/// Draws through an `SdlRenderer`, and counts the pictures that are still alive.
class TextureCensus : public platform::Renderer {
public:
    explicit TextureCensus(platform::SdlRenderer& renderer) : renderer_(renderer) {}

    int liveTextures() const { return counts_->textures; }
    /// Four bytes a pixel, as the driver keeps them.
    double liveMegabytes() const { return counts_->bytes / 1e6; }

    std::shared_ptr<platform::Texture> loadTexture(const std::filesystem::path& file) override;
    std::shared_ptr<platform::Texture> renderText(const platform::TextRequest& request) override;
    PixelSize outputSize() const override { return renderer_.outputSize(); }
    void beginFrame() override { renderer_.beginFrame(); }
    void draw(const platform::Texture* texture, platform::Blend blend,
              std::span<const platform::Vertex> vertices, std::span<const int> indices) override {
        renderer_.draw(texture, blend, vertices, indices);
    }
    void setClip(std::optional<Box> clip) override { renderer_.setClip(clip); }
    void beginMask() override { renderer_.beginMask(); }
    void endMask(const platform::Texture& mask, std::span<const platform::Vertex, 4> quad) override {
        renderer_.endMask(mask, quad);
    }
    void endFrame() override { renderer_.endFrame(); }

private:
    std::shared_ptr<platform::Texture> counted(std::shared_ptr<platform::Texture> texture);

    struct Counts {
        int textures = 0;
        double bytes = 0;
    };

    platform::SdlRenderer& renderer_;
    /// Shared with the textures, which may outlive the census.
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

}  // namespace slots::bench
