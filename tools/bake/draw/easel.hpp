#pragma once

#include <map>
#include <string>

#include "bake/draw/image.hpp"
#include "bake/draw/lettering.hpp"
#include "bake/draw/pictures.hpp"

namespace slots::bake {

/// Draws layers in which nothing is left to work out (see `Expander`). For one thread at a time.
class Easel {
public:
    Easel(Pictures& pictures, const std::filesystem::path& artFolder)
        : pictures_(pictures), lettering_(artFolder) {}

    /// `size` is in units, `density` in pixels per unit.
    Image render(const Json& layer, PixelSize size, int density);

private:
    void draw(cairo_t* cr, const Json& layer);
    void drawContent(cairo_t* cr, const Json& layer, Size size);
    void drawGroup(cairo_t* cr, const Json& layer);
    void drawPicture(cairo_t* cr, const Json& layer, Size size);
    void drawMoving(cairo_t* cr, const Json& layer, Size size);

    Pictures& pictures_;
    Lettering lettering_;
    /// What moves is drawn once and then posed for each frame.
    std::map<std::string, Image> stills_;
};

}  // namespace slots::bake
