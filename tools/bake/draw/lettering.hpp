#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "base/geometry.hpp"
#include "platform/json.hpp"

namespace slots::bake {

struct Typeface {
    std::string name;
    /// As Pango describes it.
    std::string description;
    std::filesystem::path file;
};

/// The typefaces of the recipes and of the game's own texts.
std::vector<Typeface> typefaces(const std::filesystem::path& artFolder);

/// Sets text in the game's typefaces only, whatever else is installed. For one thread at a time.
class Lettering {
public:
    explicit Lettering(const std::filesystem::path& artFolder);
    ~Lettering();

    /// Draws the layer's "text", as large as its "fontSize" and a box of `size` allow.
    void draw(cairo_t* cr, const Json& layer, Size size);

private:
    struct Fonts;

    std::vector<Typeface> typefaces_;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace slots::bake
