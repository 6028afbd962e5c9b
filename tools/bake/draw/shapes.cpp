/*
 * Draws one layer as a cairo path that is filled, stroked or both. The outline comes from SVG path
 * data, a rectangle, a skyline or a shape about the unit circle that is stretched to the box.
 * drawShape starts from an empty path, has the outline traced, then paints it and leaves the path
 * empty again.
 */
#include "bake/draw/shapes.hpp"

#include <cmath>
#include <numbers>

#include "bake/draw/paint.hpp"
#include "bake/draw/values.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {
namespace {

constexpr double PI = std::numbers::pi;

/// Shapes count their angles in degrees, clockwise from the top.
double radians(double degrees) {
    return (degrees - 90) * PI / 180;
}

// Even corners lie on the circle and odd ones at `inner`, so a star with 5 points takes 10
// corners. With `inner` 1 it is a regular polygon.
void traceStar(cairo_t* cr, int corners, double inner) {
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = radians(360.0 * corner / corners);
        const double reach = corner % 2 == 0 ? 1 : inner;
        cairo_line_to(cr, reach * std::cos(angle), reach * std::sin(angle));
    }
    cairo_close_path(cr);
}

void traceSector(cairo_t* cr, double from, double to, double inner) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, radians(from), radians(to));
    // A full turn becomes two closed circles. The inner one runs the other way, so cairo's default
    // winding rule leaves a hole. A smaller sector is one outline, out along the rim and back
    // along `inner`, which at 0 is the centre.
    if (to - from >= 360) {
        cairo_close_path(cr);
        if (inner <= 0) return;
        cairo_new_sub_path(cr);
    }
    cairo_arc_negative(cr, 0, 0, inner, radians(to), radians(from));
    cairo_close_path(cr);
}

/// The shapes that fit the circle of radius 1 about the origin.
void traceRound(cairo_t* cr, const std::string& name, const Json& layer) {
    const auto count = [&](int usual) { return static_cast<int>(numberOf(layer, "count", usual)); };
    if (name == "ellipse") {
        traceSector(cr, numberOf(layer, "from", 0), numberOf(layer, "to", 360), numberOf(layer, "inner", 0));
    } else if (name == "star") {
        traceStar(cr, 2 * count(5), numberOf(layer, "inner", 0.5));
    } else if (name == "polygon") {
        traceStar(cr, count(6), 1);
    } else if (name == "sparkle") {
        traceSparkle(cr, {-1, -1, 1, 1});
    } else if (name == "rays") {
        const double step = 360.0 / count(14);
        for (int ray = 0; ray < count(14); ++ray) {
            // A ray fills half of its step and the first is centred on the top: with 4 rays the
            // step is 90 and the first runs from -22.5 to 22.5 degrees.
            traceSector(cr, (ray - 0.25) * step, (ray + 0.25) * step, numberOf(layer, "inner", 0));
        }
    } else {
        throw DataError("unknown shape \"" + name + "\"");
    }
}

void trace(cairo_t* cr, const Json& layer, Size size) {
    // Path data is used in its own units and is not stretched to `size`.
    if (const Json* path = layer.find("path")) return traceSvgPath(cr, toText(*path));
    const std::string name = textOf(layer, "shape", "");
    if (name == "rect") return traceRect(cr, size, numberOf(layer, "radius", 0));
    if (traceSkyline(cr, name, layer, size)) return;
    cairo_save(cr);
    // Maps the unit circle onto the box: at 200 by 100 the point (1, 0) lands on (200, 50). The
    // scale is undone before the stroke, so the line keeps an even width.
    cairo_scale(cr, size.width / 2, size.height / 2);
    cairo_translate(cr, 1, 1);
    traceRound(cr, name, layer);
    cairo_restore(cr);
}

}  // namespace

void traceRect(cairo_t* cr, Size size, double radius) {
    // A radius above half the shorter side would make the corners overlap. In a box of 100 by 40,
    // 50 becomes 20.
    const double r = std::clamp(radius, 0.0, std::min(size.width, size.height) / 2);
    cairo_arc(cr, size.width - r, r, r, -PI / 2, 0);
    cairo_arc(cr, size.width - r, size.height - r, r, 0, PI / 2);
    cairo_arc(cr, r, size.height - r, r, PI / 2, PI);
    cairo_arc(cr, r, r, r, PI, PI * 1.5);
    cairo_close_path(cr);
}

void traceSparkle(cairo_t* cr, Box box) {
    const Point c = box.centre();
    cairo_move_to(cr, c.x, box.yMin);
    for (const Point tip : {Point{box.xMax, c.y}, {c.x, box.yMax}, {box.xMin, c.y}, {c.x, box.yMin}}) {
        Point from;
        cairo_get_current_point(cr, &from.x, &from.y);
        // Both controls lie near the centre, 15% of the way out to their tips, which pulls the
        // side inwards.
        const Point first = c + (from - c) * 0.15, second = c + (tip - c) * 0.15;
        cairo_curve_to(cr, first.x, first.y, second.x, second.y, tip.x, tip.y);
    }
    cairo_close_path(cr);
}

void drawShape(cairo_t* cr, const Json& layer, Size size) {
    cairo_new_path(cr);
    trace(cr, layer, size);
    Box box = Box::at({}, size);
    // A gradient on a path spans the path's own bounds instead of the box.
    if (layer.find("path")) cairo_path_extents(cr, &box.xMin, &box.yMin, &box.xMax, &box.yMax);

    const Json* fill = layer.find("fill");
    const Json* stroke = layer.find("stroke");
    // A layer with neither fill nor stroke is filled white; one with just a stroke stays hollow.
    if (fill || !stroke) {
        setPaint(cr, fill ? *fill : Json("white"), box);
        // The path must survive the fill, as the stroke that goes over it uses the same one.
        cairo_fill_preserve(cr);
    }
    if (stroke) {
        if (layer.find("dash")) {
            const Point dash = pairOf(layer, "dash", {});
            const double lengths[] = {dash.x, dash.y};
            cairo_set_dash(cr, lengths, 2, 0);
        }
        setPaint(cr, *stroke, box);
        cairo_set_line_width(cr, numberOf(layer, "width", 1));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

}  // namespace slots::bake
