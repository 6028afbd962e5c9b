/*
 * Traces the outline of a row of hills, trees or buildings above solid ground. A table gives each
 * kind a function that draws one feature in a unit square, and traceSkyline places that square
 * again and again from left to right, with width, height and form varied by noise. The same seed
 * gives the same skyline. A feature continues from the current point, so the pieces join into one
 * closed outline.
 */
#include <cmath>
#include <numbers>

#include "bake/draw/shapes.hpp"
#include "bake/draw/values.hpp"

namespace slots::bake {
namespace {

/// One hill, tree or house: x runs from 0 to 1 across it and y from 0 at its foot to 1 at its top. `luck` is
/// from 0 to 1.
using Feature = void (*)(cairo_t* cr, double luck);

void lines(cairo_t* cr, std::initializer_list<Point> points) {
    for (const Point point : points) cairo_line_to(cr, point.x, point.y);
}

void hill(cairo_t* cr, double luck) {
    // The crest moves between 0.4 and 0.6. The controls beside it share its height, which makes it
    // round.
    const double top = 0.4 + 0.2 * luck;
    cairo_curve_to(cr, 0.2, 0, top - 0.25, 1, top, 1);
    cairo_curve_to(cr, top + 0.25, 1, 0.8, 0, 1, 0);
}
void dune(cairo_t* cr, double luck) {
    cairo_curve_to(cr, 0.25, 0, 0.45, 0.9, 0.6 + 0.1 * luck, 1);
    cairo_curve_to(cr, 0.8, 0.6, 0.85, 0, 1, 0);
}
void mountain(cairo_t* cr, double luck) {
    // With luck 0 the left shoulder is a flat ledge and the right one a small second peak; with
    // luck 1 the left one is the peak and the right one just a bend.
    lines(cr, {{0.2, 0.3 + 0.3 * luck},
               {0.27, 0.3 + 0.22 * luck},
               {0.42 + 0.14 * luck, 1},
               {0.68, 0.55},
               {0.75, 0.66 - 0.2 * luck},
               {1, 0}});
}
void wave(cairo_t* cr, double) {
    cairo_curve_to(cr, 0.25, 0, 0.4, 0.4, 0.5, 1);
    cairo_curve_to(cr, 0.6, 0.4, 0.75, 0, 1, 0);
}
void fir(cairo_t* cr, double) {
    lines(cr, {{0.24, 0.32},
               {0.12, 0.3},
               {0.36, 0.64},
               {0.26, 0.62},
               {0.5, 1},
               {0.74, 0.62},
               {0.64, 0.64},
               {0.88, 0.3},
               {0.76, 0.32},
               {1, 0}});
}
void bush(cairo_t* cr, double) {
    // The sides bulge a little past 0 and 1, so neighbouring bushes overlap.
    cairo_curve_to(cr, -0.1, 0.4, 0.05, 0.75, 0.22, 0.68);
    cairo_curve_to(cr, 0.3, 1.1, 0.7, 1.1, 0.78, 0.68);
    cairo_curve_to(cr, 0.95, 0.75, 1.1, 0.4, 1, 0);
}
void house(cairo_t* cr, double luck) {
    // Below 0.5 the middle of the roof stands higher than its sides; otherwise the roof is flat.
    const double eaves = luck < 0.5 ? 0.85 : 1;
    lines(cr, {{0.06, 0},
               {0.06, eaves},
               {0.28, eaves},
               {0.28, 1},
               {0.72, 1},
               {0.72, eaves},
               {0.94, eaves},
               {0.94, 0}});
}
void spike(cairo_t* cr, double luck) {
    cairo_curve_to(cr, 0.25, 0.1, 0.35, 0.6, 0.35 + 0.3 * luck, 1);
    cairo_curve_to(cr, 0.65, 0.6, 0.75, 0.1, 1, 0);
}
void tower(cairo_t* cr, double luck) {
    // Low luck gives a pointed roof wider than its walls, high luck a battlement that reaches half
    // the height.
    if (luck < 0.5)
        return lines(cr, {{0.2, 0}, {0.2, 0.6}, {0.08, 0.6}, {0.5, 1}, {0.92, 0.6}, {0.8, 0.6}, {0.8, 0}});
    lines(cr, {{0, 0.5},
               {0.2, 0.5},
               {0.2, 0.4},
               {0.4, 0.4},
               {0.4, 0.5},
               {0.6, 0.5},
               {0.6, 0.4},
               {0.8, 0.4},
               {0.8, 0.5},
               {1, 0.5}});
}

struct Skyline {
    std::string_view name;
    Feature feature;
    // The usual number of features across the box. It sets their average width, so the number
    // drawn can differ.
    int count;
    /// The share of the box's height that the tallest feature takes; the rest is solid ground.
    double relief;
};

constexpr Skyline SKYLINES[] = {
    {"hills", hill, 3, 0.4},   {"dunes", dune, 3, 0.4},    {"mountains", mountain, 5, 0.7},
    {"waves", wave, 14, 0.1},  {"firs", fir, 22, 0.5},     {"bushes", bush, 12, 0.3},
    {"city", house, 20, 0.75}, {"spikes", spike, 18, 0.8}, {"towers", tower, 16, 0.65}};

}  // namespace

bool traceSkyline(cairo_t* cr, std::string_view name, const Json& layer, Size size) {
    const auto* skyline = std::ranges::find(SKYLINES, name, &Skyline::name);
    if (skyline == std::end(SKYLINES)) return false;
    const double seed = numberOf(layer, "seed", 1);
    const double relief = size.height * numberOf(layer, "relief", skyline->relief);
    // At least 1, so that a count of 0 or less cannot divide by zero or turn the pitch negative.
    const double pitch = size.width / std::max(1.0, numberOf(layer, "count", skyline->count));

    cairo_rectangle(cr, 0, 0, size.width, size.height);
    // Clipping uses up the current path, so it must come before the outline starts. The clip stays
    // set for the caller's fill and stroke and cuts off what sticks out at the sides.
    cairo_clip(cr);
    // The row starts up to 0.7 of a pitch left of the box. The first feature is at least 0.75
    // wide, so it still reaches inside.
    double x = -pitch * noise(seed, 0) * 0.7;
    cairo_move_to(cr, x, size.height);
    // y grows downwards, so the features stand at y = `relief`: in a box 100 high with a share of
    // 0.4, the ground runs from 40 to 100.
    cairo_line_to(cr, x, relief);
    for (int index = 1; x < size.width; ++index) {
        const double width = pitch * (0.75 + 0.5 * noise(seed, index));
        cairo_save(cr);
        cairo_translate(cr, x, relief);
        // The negative scale makes y point up. Heights run from half the relief to all of it, and
        // the floor of 0.01 keeps the matrix invertible, which cairo requires. The offsets 0.25
        // and 0.5 give height and form their own noise.
        cairo_scale(cr, width, -std::max(0.01, relief * (0.5 + 0.5 * noise(seed, index + 0.25))));
        skyline->feature(cr, noise(seed, index + 0.5));
        // Some features end short of (1, 0), such as a house at 0.94, and this brings them to the
        // foot of the next.
        cairo_line_to(cr, 1, 0);
        cairo_restore(cr);
        x += width;
    }
    cairo_line_to(cr, x, size.height);
    cairo_close_path(cr);
    return true;
}

}  // namespace slots::bake
