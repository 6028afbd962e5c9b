#pragma once

#include <future>

#include <SDL.h>

#include "platform/desktop/sdl_display.hpp"
#include "platform/renderer.hpp"

namespace slots::platform {

template <auto release>
struct Release {
    void operator()(auto* handle) const { release(handle); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, Release<SDL_FreeSurface>>;
using NativeTexture = std::unique_ptr<SDL_Texture, Release<SDL_DestroyTexture>>;

/// Filtering straight colours would pull the black of clear pixels into every edge. Null stays null.
SurfacePtr premultiplied(SurfacePtr surface);

/// A picture that goes to the graphics card when it is first drawn.
class SdlTexture : public Texture {
public:
    SdlTexture(std::shared_ptr<SdlDisplay> display, PixelSize size,
               std::future<SurfacePtr> premultipliedPixels)
        : display_(std::move(display)), size_(size), pixels_(std::move(premultipliedPixels)) {}

    PixelSize size() const override { return size_; }
    /// Null when the picture turned out to be damaged.
    SDL_Texture* native() const;

private:
    std::shared_ptr<SdlDisplay> display_;
    PixelSize size_;
    mutable std::future<SurfacePtr> pixels_;
    mutable NativeTexture native_;
};

}  // namespace slots::platform
