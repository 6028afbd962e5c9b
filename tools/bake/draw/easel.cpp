/*
 * Draws a tree of JSON layers onto a Cairo surface. draw places a layer's box, then drawContent
 * picks one way to fill it; a group calls draw again for its children, so each child is placed in
 * its parent's coordinates. Content that must be finished before it is blended goes to a separate
 * image with the same matrix and is then composited. Pictures and moving groups choose their
 * resolution from the current matrix, so they depend on the scaling set up before them.
 */
#include "bake/draw/easel.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "bake/draw/effects.hpp"
#include "bake/draw/motion.hpp"
#include "bake/draw/paint.hpp"
#include "bake/draw/shapes.hpp"
#include "bake/draw/values.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {
namespace {

/// A still is drawn finer than it is shown, so that it stays sharp when turned.
constexpr double STILL_OVERSAMPLING = 2;
/// Around a still, for what reaches out of its box, as a share of the box's shorter side.
constexpr double STILL_MARGIN = 0.25;
// When this many stills are held, the next one empties the cache first.
constexpr std::size_t MOST_STILLS = 24;

cairo_matrix_t matrixOf(cairo_t* cr) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    return matrix;
}

/// Pixels per unit.
double scaleOf(cairo_t* cr) {
    const cairo_matrix_t m = matrixOf(cr);
    // These are the lengths of the unit axes after the transform, so turning does not change them.
    // When the axes differ the larger counts, which favours sharpness.
    return std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
}

/// Runs `paint` on a blank image that lies exactly over the target of `cr`.
Image drawApart(cairo_t* cr, const auto& paint) {
    cairo_surface_t* target = cairo_get_target(cr);
    Image image(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    const Context apart = image.context();
    const cairo_matrix_t matrix = matrixOf(cr);
    // With the same size and matrix, the result can be laid back pixel on pixel. The clip of the
    // original context is not carried over.
    cairo_set_matrix(apart.get(), &matrix);
    paint(apart.get());
    return image;
}

/// Moves the origin to the corner of the layer's box. False when the layer has no area.
bool place(cairo_t* cr, const Json& layer, Size size) {
    const Point at = pairOf(layer, "at", {});
    const Point pivot = pairOf(layer, "pivot", {0.5, 0.5});
    const Point scale = pairOf(layer, "scale", {1, 1});
    const std::string flip = textOf(layer, "flip", "");
    if (!flip.empty() && flip != "x" && flip != "y" && flip != "xy")
        throw DataError("unknown flip \"" + flip + "\"");
    // A scale near zero would leave a matrix that cannot be inverted, which puts a Cairo context
    // into an error state.
    if (size.width <= 0 || size.height <= 0 || std::abs(scale.x * scale.y) < 1e-6) return false;

    // "at" is where the box's centre lies before turning and scaling, which then act around the
    // pivot. For a 40x20 box at (100,50) with pivot (0,0.5) the origin first goes to (80,50), the
    // middle of the left edge; the later steps lead to the centre and then to the corner at
    // (80,40).
    cairo_translate(cr, at.x + (pivot.x - 0.5) * size.width, at.y + (pivot.y - 0.5) * size.height);
    cairo_rotate(cr, numberOf(layer, "rotate", 0) * std::numbers::pi / 180);
    cairo_scale(cr, scale.x, scale.y);
    cairo_translate(cr, (0.5 - pivot.x) * size.width, (0.5 - pivot.y) * size.height);
    // Mirrors around the centre of the box, whatever the pivot. "xy" passes both tests.
    cairo_scale(cr, flip.starts_with('x') ? -1 : 1, flip.ends_with('y') ? -1 : 1);
    cairo_translate(cr, -size.width / 2, -size.height / 2);
    return true;
}

/// Fits the layer's "view" into its box, and gives the size that its content is laid out in.
Size enterView(cairo_t* cr, const Json& layer, Size size) {
    if (!layer.find("view")) return size;
    const Point view = pairOf(layer, "view", {});
    // The smaller ratio keeps the proportions and fits the whole view: a 100x100 view in a 200x100
    // box has scale 1 and is moved 50 to the right to centre it.
    const double scale = std::min(size.width / view.x, size.height / view.y);
    cairo_translate(cr, (size.width - view.x * scale) / 2, (size.height - view.y * scale) / 2);
    cairo_scale(cr, scale, scale);
    return {view.x, view.y};
}

}  // namespace

Image Easel::render(const Json& layer, PixelSize size, int density) {
    Image image(size.width * density, size.height * density);
    const Context cr = image.context();
    // Layers are given in units; from here on the matrix turns them into pixels.
    cairo_scale(cr.get(), density, density);
    draw(cr.get(), layer);
    return image;
}

void Easel::draw(cairo_t* cr, const Json& layer) {
    const Point extent = pairOf(layer, "size", {});
    cairo_save(cr);
    if (place(cr, layer, {extent.x, extent.y})) {
        const Size size = enterView(cr, layer, {extent.x, extent.y});
        if (hasEffects(layer)) {
            // The matrix already includes the placement and the view, so the separate image lines
            // up with this context.
            const Image pixels = drawApart(cr, [&](cairo_t* apart) { drawContent(apart, layer, size); });
            compositeWithEffects(cr, pixels, layer, scaleOf(cr));
        } else {
            drawContent(cr, layer, size);
        }
    }
    cairo_restore(cr);
    // A Cairo error sticks to its context, so one check at the end catches a failure in any call
    // before it.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) throw DataError(cairo_status_to_string(cairo_status(cr)));
}

void Easel::drawContent(cairo_t* cr, const Json& layer, Size size) {
    if (const Json* clip = layer.find("clip"); clip && isTrue(*clip)) {
        // A number is handed on to traceRect; any other true value hands on 0.
        traceRect(cr, size, isNumber(*clip) ? toNumber(*clip) : 0);
        cairo_clip(cr);
    }
    // Comes before "draw" because a moving layer has both keys: drawMoving takes its content from
    // "draw", which must be present.
    if (layer.find("motion")) return drawMoving(cr, layer, size);
    if (layer.find("draw")) return drawGroup(cr, layer);
    if (layer.find("picture")) return drawPicture(cr, layer, size);
    if (layer.find("text")) return lettering_.draw(cr, layer, size);
    drawShape(cr, layer, size);
}

void Easel::drawGroup(cairo_t* cr, const Json& layer) {
    const Json::Array& children = toList(*layer.find("draw"));
    const auto drawAll = [&](cairo_t* target) {
        for (const Json& child : children) draw(target, child);
    };
    // These blends act on the layers before them in their own group, not on what lies under the group.
    const auto needsOwnGround = [](const Json& child) {
        const std::string blend = textOf(child, "blend", "");
        return blend == "inside" || blend == "erase" || blend == "behind";
    };
    if (std::ranges::none_of(children, needsOwnGround)) return drawAll(cr);
    // The children blend on a blank image first, and the result is laid down with an empty layer,
    // thus without effects of its own.
    compositeWithEffects(cr, drawApart(cr, drawAll), {}, 1);
}

void Easel::drawPicture(cairo_t* cr, const Json& layer, Size size) {
    const double side = std::min(size.width, size.height);
    const cairo_matrix_t matrix = matrixOf(cr);
    // True while the axes are neither turned nor skewed; mirroring still counts as upright.
    const bool upright = matrix.xy == 0 && matrix.yx == 0;
    // A turned picture is resampled, so it is rendered half as large again: a side of 20 units at
    // 2 pixels per unit asks for 40 pixels upright and 60 turned. A tiny side still gets one
    // pixel.
    const int pixels = std::max(1, static_cast<int>(std::lround(side * scaleOf(cr) * (upright ? 1 : 1.5))));
    const std::string name = textOf(layer, "picture", "");
    const Image picture = pictures_.render(name, pixels);

    // The picture is a square on the shorter side, centred in the box.
    Point corner{(size.width - side) / 2, (size.height - side) / 2};
    if (upright) {
        // On whole pixels the picture is copied and not blurred.
        cairo_user_to_device(cr, &corner.x, &corner.y);
        corner = {std::round(corner.x), std::round(corner.y)};
        cairo_device_to_user(cr, &corner.x, &corner.y);
    }
    cairo_translate(cr, corner.x, corner.y);
    // From here one user unit is one pixel of the picture, which is why the fill below gets a box
    // measured in pixels.
    cairo_scale(cr, side / pixels, side / pixels);
    picture.setAsSource(cr);
    const Json* fill = layer.find("fill");
    if (!fill) return cairo_paint(cr);

    // Setting the fill replaces the source, so this reference keeps the picture alive to serve as
    // the mask.
    const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> shape(
        cairo_pattern_reference(cairo_get_source(cr)), cairo_pattern_destroy);
    setPaint(cr, *fill, {0, 0, double(pixels), double(pixels)});
    cairo_mask(cr, shape.get());
}

void Easel::drawMoving(cairo_t* cr, const Json& layer, Size size) {
    const double scale = scaleOf(cr) * STILL_OVERSAMPLING;
    // In pixels of the still. A 40x20 box at 2 pixels per unit has scale 4 and margin 20, so its
    // still is 200x120.
    const double margin =
        STILL_OVERSAMPLING * std::ceil(std::min(size.width, size.height) * STILL_MARGIN * scaleOf(cr));
    // Holds what the still's pixels are made from. The motion is left out, so layers that differ
    // in motion alone share a still.
    const std::string key =
        fmt::format("{} {} {} {}", scale, size.width, size.height, layer.find("draw")->dump());
    if (!stills_.contains(key)) {
        const Image still(int(size.width * scale + 2 * margin), int(size.height * scale + 2 * margin));
        const Context target = still.context();
        cairo_translate(target.get(), margin, margin);
        cairo_scale(target.get(), scale, scale);
        drawGroup(target.get(), layer);
        if (stills_.size() >= MOST_STILLS) stills_.clear();
        // Added after drawing, because nested moving layers may fill or clear the cache meanwhile.
        // Clearing before adding makes sure that the lookup below finds this still.
        stills_.emplace(key, still);
    }

    const Motion motion(layer, size);
    const auto paint = [&](cairo_t* target) {
        cairo_save(target);
        motion.pose(target);
        // Goes from the still's pixels back to units; the negative margin then puts the corner of
        // the box at the origin.
        cairo_scale(target, 1 / scale, 1 / scale);
        stills_.at(key).setAsSource(target, -margin, -margin);
        cairo_paint(target);
        cairo_restore(target);
        // Runs after the restore, so it starts from the layer's own matrix and not from the pose.
        if (motion.isLit()) motion.light(target);
    };
    if (!motion.isLit()) return paint(cr);
    // A lit layer is painted on a blank image, so that the light meets the still alone and not
    // what was drawn under it.
    compositeWithEffects(cr, drawApart(cr, paint), {}, 1);
}

}  // namespace slots::bake
