#include "bench/texture_census.hpp"

namespace slots::bench {

std::shared_ptr<platform::Texture> TextureCensus::loadTexture(const std::filesystem::path& file) {
    return counted(renderer_.loadTexture(file));
}

std::shared_ptr<platform::Texture> TextureCensus::renderText(const platform::TextRequest& request) {
    return counted(renderer_.renderText(request));
}

std::shared_ptr<platform::Texture> TextureCensus::counted(std::shared_ptr<platform::Texture> texture) {
    if (!texture) return nullptr;
    const double bytes = 4.0 * texture->size().width * texture->size().height;
    ++counts_->textures;
    counts_->bytes += bytes;
    // The renderer is handed the same object, and the count drops when the last user lets it go.
    platform::Texture* same = texture.get();
    return {same,
            [counts = counts_, bytes, texture = std::move(texture)](platform::Texture* /*same*/) mutable {
                --counts->textures;
                counts->bytes -= bytes;
                texture.reset();
            }};
}

}  // namespace slots::bench
