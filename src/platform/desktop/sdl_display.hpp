#pragma once

#include <memory>
#include <string>

#include "base/geometry.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace slots::platform {

struct DisplayOptions {
    std::string title;
    PixelSize screen;  ///< the device's, in landscape; a window keeps this shape
    /// Draws into memory and needs no display.
    bool offscreen = false;
};

/// SDL's video system with one window and its renderer.
class SdlDisplay {
public:
    /// Throws `std::runtime_error` with a line for the user.
    explicit SdlDisplay(const DisplayOptions& options);

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

    /// The largest box of the screen's shape in the middle of the window, in whole pixels.
    Box screenBox() const;
    /// From fractions of the window to fractions of the device's screen.
    Point toScreen(Point inWindow) const;

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    Size windowPixels() const;

    PixelSize screen_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
};

}  // namespace slots::platform
