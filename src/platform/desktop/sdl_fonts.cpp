/*
 * Renders text to white surfaces, using a cache of fonts keyed by name and pixel size. A request
 * picks its face first, because line breaks are measured with the face that will draw them. Font
 * pointers belong to the cache and die when it is cleared.
 */
#include "platform/desktop/sdl_fonts.hpp"

#include <bit>
#include <stdexcept>

#include "platform/line_breaks.hpp"

namespace slots::platform {
namespace {

constexpr auto FALLBACK_FONT = "bodyBold";
/// Each open font holds a file and its glyphs, and a resized window asks for ever new sizes.
constexpr std::size_t MOST_OPEN_FONTS = 96;

bool hasEveryLetter(TTF_Font* font, std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        // The leading ones give the sequence's length: for C3 A9 that is 2, the mask 0x1F leaves
        // 3, and 3 << 6 | 0x29 is E9, an é. ASCII has none and skips the inner loop.
        const int length = std::countl_one(lead);
        Uint32 letter = lead & (0x7F >> length);
        for (int more = length - 1; more > 0 && at < utf8.size(); --more)
            letter = letter << 6 | (utf8[at++] & 0x3F);
        if (letter > ' ' && !TTF_GlyphIsProvided32(font, letter)) return false;
    }
    return true;
}

int wrappedAlign(TextAlign align) {
    if (align == TextAlign::left) return TTF_WRAPPED_ALIGN_LEFT;
    return align == TextAlign::center ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT;
}

}  // namespace

SdlFonts::SdlFonts(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

SdlFonts::~SdlFonts() {
    // Fonts must be closed before the library quits, and the members would be destroyed too late.
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* SdlFonts::font(const std::string& name, int pixelSize) {
    auto& font = fonts_[{name, pixelSize}];
    if (font) return font.get();
    font.reset(TTF_OpenFont((folder_ / (name + ".ttf")).c_str(), std::max(1, pixelSize)));
    if (!font) throw std::runtime_error("Cannot load the font \"" + name + "\": " + TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font.get();
}

SurfacePtr SdlFonts::render(const TextRequest& request) {
    // Cleared before a face is fetched, since its pointer would dangle afterwards.
    if (fonts_.size() > MOST_OPEN_FONTS) fonts_.clear();
    auto* face = font(request.font, request.pixelSize);
    if (request.text.empty()) return nullptr;
    // The whole text changes font, so one line never mixes two faces.
    if (!hasEveryLetter(face, request.text)) face = font(FALLBACK_FONT, request.pixelSize);
    // A cached font keeps the alignment of its last request.
    TTF_SetFontWrappedAlign(face, wrappedAlign(request.align));
    // The font's own wrapping cuts a word that is wider than a line wherever it runs out of room.
    const std::string lines = breakLines(request.text, request.wrapWidth, [face](const std::string& line) {
        int width = 0;
        TTF_SizeUTF8(face, line.c_str(), &width, nullptr);
        return width;
    });
    constexpr SDL_Color WHITE{255, 255, 255, 255};
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(face, lines.c_str(), WHITE, 0));
}

}  // namespace slots::platform
