#pragma once

#include <string>

#include <cairo.h>

#include "base/color.hpp"
#include "base/geometry.hpp"
#include "platform/json.hpp"

namespace slots::bake {

/// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name. A gradient gives its middle colour.
Color toColor(const Json& paint);
std::string hexOf(Color color);
Color mix(Color from, Color to, double share);

/// Makes a colour or a gradient that spans `box` the source of `cr`.
void setPaint(cairo_t* cr, const Json& paint, Box box);

}  // namespace slots::bake
