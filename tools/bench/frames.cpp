/*
 * Reads the top left pixel back from the renderer and drops its value.
 */
#include "bench/frames.hpp"

#include <SDL.h>

namespace slots::bench {

void finishFrame(platform::SdlRenderer& renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer.display().renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel,
                         sizeof pixel);
}

}  // namespace slots::bench
