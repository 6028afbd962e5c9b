/*
 * Works out the sizes that layout needs and records what is drawn, without making pixels. Pictures
 * get their size from the file, texts from a simple formula.
 */
#include "platform/headless/headless_renderer.hpp"

#include <sstream>

#include "platform/media_headers.hpp"

namespace slots::platform {

std::shared_ptr<Texture> HeadlessRenderer::loadTexture(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) return nullptr;
    loadedFiles.push_back(file);
    return std::make_shared<Picture>(file.string(), pictureSize(file).value_or(DEFAULT_TEXTURE_SIZE));
}

std::shared_ptr<Texture> HeadlessRenderer::renderText(const TextRequest& request) {
    if (request.text.empty()) return nullptr;
    const int lineHeight = request.pixelSize * 5 / 4;
    PixelSize size;
    std::istringstream lines(request.text);
    for (std::string line; std::getline(lines, line);) {
        // At least 1, so that an empty line still takes up a row and `room` is never zero in the
        // division below.
        const int width = std::max(1, static_cast<int>(line.size()) * request.pixelSize / 2);
        const int room = request.wrapWidth > 0 ? request.wrapWidth : width;
        size.width = std::max(size.width, std::min(width, room));
        // Rounds the rows up. At size 20, 11 letters are 110 wide; wrapped at 60 they need (110 +
        // 59) / 60 = 2 rows of 25, so 50 in height.
        size.height += (width + room - 1) / room * lineHeight;
    }
    return std::make_shared<Picture>(request.text, size);
}

void HeadlessRenderer::draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    // Copies the spans, but keeps the texture as a bare pointer that does not own it.
    draws.push_back({texture,
                     blend,
                     {vertices.begin(), vertices.end()},
                     {indices.begin(), indices.end()},
                     clip_,
                     maskDepth_});
}

}  // namespace slots::platform
