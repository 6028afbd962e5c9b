/*
 * Prepares decoded pictures for premultiplied blending and uploads them on first use. Decoding may
 * run on another thread, but the texture is created by whoever first asks for it, which must be
 * the renderer's thread.
 */
#include "platform/desktop/sdl_texture.hpp"

namespace slots::platform {

SurfacePtr premultiplied(SurfacePtr surface) {
    if (!surface) return nullptr;
    // Asked before the conversion, which gives even an opaque picture an alpha channel.
    const bool opaque =
        !surface->format->Amask && !surface->format->palette && !SDL_HasColorKey(surface.get());
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || opaque) return surface;
    for (int y = 0; y < surface->h; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (auto& pixel : std::span(reinterpret_cast<SDL_Color*>(row), surface->w)) {
            if (pixel.a == 255) continue;
            const auto scaled = [&](Uint8 channel) {
                // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
                return static_cast<Uint8>((channel * pixel.a + 127) / 255);
            };
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
    return surface;
}

SDL_Texture* SdlTexture::native() const {
    if (!pixels_.valid()) return native_.get();
    // Waits for the decoding and empties the future, so a failure is logged once and later calls
    // return null at once.
    if (const auto surface = pixels_.get()) {
        native_.reset(SDL_CreateTextureFromSurface(display_->renderer(), surface.get()));
    }
    if (!native_) SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "A picture is damaged or too large to draw");
    return native_.get();
}

}  // namespace slots::platform
