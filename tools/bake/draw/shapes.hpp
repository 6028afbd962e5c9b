#pragma once

#include <string_view>

#include <cairo.h>

#include "base/geometry.hpp"
#include "platform/json.hpp"

namespace slots::bake {

/// Fills and strokes the layer's "shape" or "path" in a box of `size`.
void drawShape(cairo_t* cr, const Json& layer, Size size);

/// Adds the outline given by the data of an SVG path.
void traceSvgPath(cairo_t* cr, std::string_view data);

/// Adds the outline of a skyline that stands on the bottom of the box. False when there is none of that name.
bool traceSkyline(cairo_t* cr, std::string_view name, const Json& layer, Size size);

/// Adds a rectangle with round corners, from the origin.
void traceRect(cairo_t* cr, Size size, double radius);

/// Adds a star with four hollow sides.
void traceSparkle(cairo_t* cr, Box box);

}  // namespace slots::bake
