/*
 * Finishes a layer that was drawn apart on an image of its own. `hasEffects` tells whether a layer
 * asks for this, and `compositeWithEffects` then copies the visible pixels with a margin, alters
 * the copy and lays it over the target. The order matters: colours and bevel change the shape
 * itself, the outline goes behind it, shadow and glow go behind both, and the blur softens the
 * result. Lengths are given in units and become pixels as they are read.
 */
#include "bake/draw/effects.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "bake/draw/paint.hpp"
#include "bake/draw/plane.hpp"
#include "bake/draw/values.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {
namespace {

// The keys, besides "alpha", that `compositeWithEffects` and its helpers read. An effect that is
// missing here would not by itself make `hasEffects` true.
constexpr std::string_view EFFECT_KEYS[] = {"blend", "tint",    "grey", "hue",    "bright",
                                            "bevel", "outline", "glow", "shadow", "blur"};
constexpr float GLOW_GAIN = 1.7F;

/// An effect given as true, a size, a colour, or [colour, size].
struct Effect {
    Color color;
    double size;
};

// Starts from the `usual` colour and size and replaces only what the layer gives. With a scale of
// 2, ["red", 3] becomes red and 6, while true keeps both defaults and merely scales the size. Tint
// leaves `scale` at 1, because its size is a share and not a length.
std::optional<Effect> effectOf(const Json& layer, std::string_view key, Effect usual, double scale = 1) {
    if (!flagOf(layer, key)) return std::nullopt;
    const Json& value = *layer.find(key);
    const auto* list = value.getIf<Json::Array>();
    // A single value is wrapped in a temporary list, which the loop keeps alive until it ends.
    for (const Json& part : list ? *list : Json::Array{value}) {
        if (isNumber(part)) {
            usual.size = toNumber(part);
        } else if (!part.getIf<bool>()) {
            usual.color = toColor(part);
        }
    }
    usual.size *= scale;
    return usual;
}

// A bare true counts as 1, a number as itself, and an effect that is off as 0.
double amountOf(const Json& layer, std::string_view key) {
    if (!flagOf(layer, key)) return 0;
    return layer.find(key)->getIf<bool>() ? 1 : numberOf(layer, key, 0);
}

cairo_operator_t blendOf(const Json& layer) {
    constexpr std::pair<std::string_view, cairo_operator_t> BLENDS[] = {
        {"over", CAIRO_OPERATOR_OVER},         {"add", CAIRO_OPERATOR_ADD},
        {"multiply", CAIRO_OPERATOR_MULTIPLY}, {"inside", CAIRO_OPERATOR_ATOP},
        {"erase", CAIRO_OPERATOR_DEST_OUT},    {"behind", CAIRO_OPERATOR_DEST_OVER}};
    const std::string name = textOf(layer, "blend", "over");
    for (const auto& [known, blend] : BLENDS) {
        if (known == name) return blend;
    }
    throw DataError("unknown blend \"" + name + "\"");
}

/// The pixels that are not transparent and `margin` around them, as far as the image goes.
std::optional<Box> inkOf(const Image& image, int margin) {
    std::optional<Box> ink;
    const auto inked = [](std::uint32_t pixel) { return pixel != 0; };
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* row = image.row(y);
        const std::uint32_t* last = row + image.width();
        const std::uint32_t* first = std::find_if(row, last, inked);
        // Skipping blank rows also ensures that the search from the right end meets a visible
        // pixel and stops within the row.
        if (first == last) continue;
        while (!inked(last[-1])) --last;
        // The right and lower edges lie one past the last visible pixel, so width and height are
        // pixel counts.
        const Box line{double(first - row), double(y), double(last - row), y + 1.0};
        ink = ink ? ink->united(line) : line;
    }
    if (!ink) return std::nullopt;
    return Box{std::max(0.0, ink->xMin - margin), std::max(0.0, ink->yMin - margin),
               std::min<double>(image.width(), ink->xMax + margin),
               std::min<double>(image.height(), ink->yMax + margin)};
}

// Copies into new pixels, since a plain copy of an `Image` would share them and the effects would
// alter the caller's picture. The box must lie within the image.
Image cropped(const Image& image, Box box) {
    Image part(int(box.width()), int(box.height()));
    for (int y = 0; y < part.height(); ++y) {
        std::copy_n(image.row(y + int(box.yMin)) + int(box.xMin), part.width(), part.row(y));
    }
    return part;
}

/// Replaces the colour of every visible pixel by `change(colour, x, y)`.
void recolour(Image& image, const auto& change) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            std::uint32_t& pixel = image.row(y)[x];
            // The stored colours are premultiplied, so dividing by alpha gives levels from 0 to 1.
            const double alpha = pixel >> 24;
            if (alpha == 0) continue;
            const Color color = change(
                Color{(pixel >> 16 & 255) / alpha, (pixel >> 8 & 255) / alpha, (pixel & 255) / alpha}, x, y);
            // Multiplies by alpha again and rounds: a level of 0.5 at alpha 128 gives 64. The
            // clamp keeps a colour byte from exceeding alpha, as premultiplied pixels require.
            // Alpha itself stays as it was.
            const auto byte = [alpha](double level) {
                return static_cast<std::uint32_t>(std::clamp(level, 0.0, 1.0) * alpha + 0.5);
            };
            pixel = (pixel & 0xff000000) | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
        }
    }
}

// An amount of 0.5 goes halfway to white, -0.5 halfway to black, and 0 changes nothing.
Color brightened(Color color, double amount) {
    return mix(color, amount > 0 ? Color::white() : Color::black(), std::abs(amount));
}

void changeColours(Image& image, const Json& layer) {
    const double grey = amountOf(layer, "grey");
    const double bright = numberOf(layer, "bright", 0);
    const double hue = numberOf(layer, "hue", 0) * std::numbers::pi / 180;
    const std::optional<Effect> tint = effectOf(layer, "tint", {Color::white(), 1});
    if (grey == 0 && bright == 0 && hue == 0 && !tint) return;

    // A turn of the colour cube about its grey diagonal.
    const double shared = (1 - std::cos(hue)) / 3;
    const double cross = std::sin(hue) / std::numbers::sqrt3;
    // The three weights add up to 1, so greys keep their level. At 120 degrees they are 0, 0 and
    // 1, which turns red into green.
    const double own = std::cos(hue) + shared, ahead = shared - cross, behind = shared + cross;
    recolour(image, [&](Color c, int, int) {
        c = {own * c.r + ahead * c.g + behind * c.b, own * c.g + ahead * c.b + behind * c.r,
             own * c.b + ahead * c.r + behind * c.g};
        const double light = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        if (grey != 0) c = mix(c, Color::grey(light), grey);
        // A lightness of 0.55 gives the tint colour itself. A pixel at 0.8 takes it 0.4 of the way
        // to white, and a black one 0.88 of the way to black, so the shading survives. `light` was
        // measured before the greying.
        if (tint) c = mix(c, brightened(tint->color, (light - 0.55) * 1.6), tint->size);
        return bright == 0 ? c : brightened(c, bright);
    });
}

/// Lights the edges that face up and left, and shades the others.
void emboss(Image& image, double depth) {
    Plane height(image);
    height.blur(depth);
    recolour(image, [&](Color color, int x, int y) {
        // Positive where the height rises downwards or to the right, as it does along upper and
        // left edges.
        const double slope =
            height.at(x, y + 1) - height.at(x, y - 1) + 0.4 * (height.at(x + 1, y) - height.at(x - 1, y));
        // More blur flattens the slope, which the factor `depth + 1` offsets. At depth 4 a slope
        // of 0.2 gives 0.5, and so a mix of 0.375 with white.
        const double light = std::clamp(slope * (depth + 1) * 0.5, -1.0, 1.0);
        return brightened(color, light * (light > 0 ? 0.75 : 0.5));
    });
}

// Paints beneath what is already there, so a later call ends up under an earlier one. The drop is
// rounded to whole pixels, which keeps the filter from smearing the picture.
void putBehind(Image& image, const Image& back, double drop = 0) {
    const Context cr = image.context();
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_DEST_OVER);
    back.setAsSource(cr.get(), 0, std::round(drop));
    cairo_paint(cr.get());
}

void blur(Image& image, double radius) {
    // Blurring premultiplied channels keeps transparent pixels from adding their black to the
    // edges. Each channel is read into its plane before its bytes are overwritten.
    for (const int shift : {0, 8, 16, Plane::ALPHA}) {
        Plane channel(image, shift);
        channel.blur(radius);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const auto level = static_cast<std::uint32_t>(std::min(1.0F, channel.at(x, y)) * 255 + 0.5F);
                image.row(y)[x] = (image.row(y)[x] & ~(255U << shift)) | level << shift;
            }
        }
    }
}

}  // namespace

bool hasEffects(const Json& layer) {
    return numberOf(layer, "alpha", 1) < 1 ||
           std::ranges::any_of(EFFECT_KEYS, [&](std::string_view key) { return flagOf(layer, key); });
}

void compositeWithEffects(cairo_t* cr, const Image& pixels, const Json& layer, double scale) {
    const auto outline = effectOf(layer, "outline", {toColor("ink"), 1.2}, scale);
    const auto glow = effectOf(layer, "glow", {toColor("#ffe27a"), 5}, scale);
    const auto shadow = effectOf(layer, "shadow", {Color::grey(0, 0.5), 2}, scale);
    const double softness = amountOf(layer, "blur") * scale;
    const double bevel = amountOf(layer, "bevel") * scale;
    // The margin leaves room for the effects to spread. A shadow reaches its size plus a drop of
    // 0.7 times that, hence 1.7: at 4 pixels alone it makes 9.8, cut to 9.
    double reach = softness + bevel + 3;
    for (const auto& effect : {outline, glow, shadow}) reach += effect ? effect->size * 1.7 : 0;

    const std::optional<Box> ink = inkOf(pixels, static_cast<int>(reach));
    if (!ink) return;
    Image image = cropped(pixels, *ink);
    changeColours(image, layer);
    if (bevel > 0) emboss(image, bevel);
    if (outline) putBehind(image, Plane(image).grow(outline->size).coloured(outline->color));
    if (glow || shadow) {
        // Taken after the outline was added, so that shadow and glow surround the outlined shape.
        // The shadow is put in first and thus lies above the glow.
        const Plane shape(image);
        if (shadow)
            putBehind(image, Plane(shape).blur(shadow->size).coloured(shadow->color), shadow->size * 0.7);
        if (glow) putBehind(image, Plane(shape).blur(glow->size).coloured(glow->color, GLOW_GAIN));
    }
    if (softness > 0) blur(image, softness);

    cairo_save(cr);
    // The box is in pixels of the target, so the transformation of `cr` must not apply. The
    // restore brings it back, along with the operator and source.
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, blendOf(layer));
    image.setAsSource(cr, ink->xMin, ink->yMin);
    cairo_paint_with_alpha(cr, numberOf(layer, "alpha", 1));
    cairo_restore(cr);
}

}  // namespace slots::bake
