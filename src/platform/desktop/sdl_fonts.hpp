#pragma once

#include <map>

#include <SDL_ttf.h>

#include "platform/desktop/sdl_texture.hpp"

namespace slots::platform {

/// Sets text in the TrueType fonts of a folder.
class SdlFonts {
public:
    explicit SdlFonts(std::filesystem::path folder);
    SdlFonts(const SdlFonts&) = delete;
    ~SdlFonts();

    /// Null when there is nothing to see. Throws when the font is unknown.
    SurfacePtr render(const TextRequest& request);

private:
    TTF_Font* font(const std::string& name, int pixelSize);

    std::filesystem::path folder_;
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, Release<TTF_CloseFont>>> fonts_;
};

}  // namespace slots::platform
