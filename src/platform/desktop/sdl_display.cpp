/*
 * Starts SDL's video system, opens a window with an accelerated renderer, and converts between
 * window and device screen. Construction runs from video to window to renderer, and the member
 * order makes destruction run backwards, as SDL needs. Positions are worked out in drawable
 * pixels, which can outnumber the window's own units on a dense display.
 */
#include "platform/desktop/sdl_display.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace slots::platform {
namespace {

constexpr auto OFFSCREEN_DRIVER = "offscreen";
constexpr auto NO_DISPLAY =
    "There is no display to open a window on (DISPLAY is not set, or does not answer)";
constexpr double SHARE_OF_DESKTOP = 0.92;
constexpr int SMALLEST_FRACTION = 4;

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

PixelSize fitToDesktop(PixelSize screen) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen;
    if (screen.width <= desktop.w && screen.height <= desktop.h) return screen;
    // The tighter side decides, with a margin left over: 2560x1440 on a usable 1920x1080 gives
    // 0.92 * 0.75 = 0.69, so the window is 1766x993.
    const double scale =
        SHARE_OF_DESKTOP * std::min(1.0 * desktop.w / screen.width, 1.0 * desktop.h / screen.height);
    return {static_cast<int>(screen.width * scale), static_cast<int>(screen.height * scale)};
}

SDL_Window* openWindow(const DisplayOptions& options) {
    const auto size = options.offscreen ? options.screen : fitToDesktop(options.screen);
    const Uint32 flags =
        options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    auto* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.width, size.height, flags | SDL_WINDOW_OPENGL);
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, size.width / SMALLEST_FRACTION, size.height / SMALLEST_FRACTION);
    return window;
}

/// SDL's own software renderer neither filters triangles nor blends premultiplied colours, so a machine
/// without a graphics card draws through Mesa's.
SDL_Renderer* openRenderer(SDL_Window* window, bool offscreen) {
    // The renderer draws masks into textures, so it must support them as targets.
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    auto* renderer = SDL_CreateRenderer(window, -1, offscreen ? flags : flags | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw std::runtime_error(std::string("Cannot draw with OpenGL: ") + SDL_GetError());
    return renderer;
}

}  // namespace

SdlDisplay::Video::Video(bool offscreen) {
    // The hint's name is also the environment variable's. A driver chosen there skips the display
    // check, and if it fails, SDL's own message is reported.
    const bool chosen = offscreen || isSet(SDL_HINT_VIDEODRIVER);
    if (!chosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) throw std::runtime_error(NO_DISPLAY);
    if (offscreen) {
        // Override priority is needed to win against a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!chosen) {
        // Left to itself, SDL falls back on a window that nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // SDL reads this when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Otherwise a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(chosen ? SDL_GetError() : NO_DISPLAY);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // now, because the decoding threads would race to do it
}

SdlDisplay::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlDisplay::SdlDisplay(const DisplayOptions& options)
    : screen_(options.screen),
      video_(options.offscreen),
      window_(openWindow(options), SDL_DestroyWindow),
      renderer_(openRenderer(window_.get(), options.offscreen), SDL_DestroyRenderer) {}

Size SdlDisplay::windowPixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window(), &width, &height);
    // At least one pixel each way, so that later divisions never meet a zero size.
    return {std::max(1.0, 1.0 * width), std::max(1.0, 1.0 * height)};
}

Box SdlDisplay::screenBox() const {
    const auto [width, height] = windowPixels();
    // The smaller ratio fits both sides: a 1280x720 screen in a 1000x800 window scales by 0.78125
    // to 1000x563, placed 118 pixels down.
    const double scale = std::min(width / screen_.width, height / screen_.height);
    const Size size{std::max(1.0, std::round(screen_.width * scale)),
                    std::max(1.0, std::round(screen_.height * scale))};
    return Box::at({std::floor((width - size.width) / 2), std::floor((height - size.height) / 2)}, size);
}

Point SdlDisplay::toScreen(Point inWindow) const {
    const auto [width, height] = windowPixels();
    const Box box = screenBox();
    // Points on the bars around the box fall outside 0 to 1 and are not clamped: in a 1000x800
    // window with a 1280x720 screen, the top edge gives y = -118 / 563, about -0.21.
    return {(inWindow.x * width - box.xMin) / box.width(), (inWindow.y * height - box.yMin) / box.height()};
}

}  // namespace slots::platform
