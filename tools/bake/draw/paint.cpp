/*
 * Reads colours and gradients from JSON and makes them the source of a Cairo context. A paint is a
 * name, a hex colour, a list of stops, or an object with "linear" or "radial". `stopsOf` brings
 * these forms down to a list of offsets and colours, from which `toColor` picks one colour and
 * `setPaint` builds a gradient. `stopsOf` and `toColor` call each other, and a single hex colour
 * ends the recursion.
 */
#include "bake/draw/paint.hpp"

#include <charconv>
#include <cmath>
#include <memory>
#include <numbers>
#include <ranges>

#include <fmt/format.h>

#include "bake/draw/values.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {
namespace {

/// One colour, or the stops of a gradient with commas between them.
constexpr std::pair<std::string_view, std::string_view> NAMED[] = {
    {"white", "#fff"},
    {"black", "#000"},
    {"clear", "#0000"},
    {"ink", "#2a1206"},
    {"cream", "#fff3cf"},
    {"red", "#dc2430"},
    {"orange", "#f57c14"},
    {"yellow", "#ffc81e"},
    {"green", "#35ad1c"},
    {"teal", "#12aaa4"},
    {"blue", "#2277e6"},
    {"navy", "#1d2470"},
    {"purple", "#8a35dc"},
    {"pink", "#f0449c"},
    {"brown", "#86491c"},
    {"grey", "#858a96"},
    {"gold", "#fff6bd,#f7cd4f 0.3,#e0a222 0.5,#a4620e 0.72,#f3cd5e"},
    {"silver", "#fff,#dde3ec 0.3,#b4bdcc 0.5,#6f7a8e 0.72,#dbe1ea"},
    {"bronze", "#ffdcb4,#e39a58 0.3,#bf7030 0.5,#7a3c12 0.72,#dc9a5c"},
    {"platinum", "#fff,#d2f4ff 0.3,#9fd4ee 0.5,#5c8fc0 0.72,#dcf6ff"},
    {"sun", "#fffbd0,#ffdc3c 0.45,#f5920c"},
    {"snow", "#fff,#fff 0.5,#d3dcee"},
    {"fire", "#fff27a,#ff9416 0.5,#dc2410"},
    {"ice", "#fff,#a6e6ff 0.5,#3d9cec"},
    {"wood", "#b4722f,#86491c,#55290c"},
    {"paper", "#fff8e0,#f8e6b8,#e4c488"},
};

struct Stop {
    double offset;
    Color color;
};

// An unknown name comes back unchanged, to be read as a hex colour or refused there. The result
// may point into `name`, so that text must outlive it.
std::string_view resolved(std::string_view name) {
    const auto* found = std::ranges::find(NAMED, name, [](const auto& entry) { return entry.first; });
    return found == std::end(NAMED) ? name : found->second;
}

Color parseHex(std::string_view text) {
    // Wraps around for empty text, which the check for "#" then refuses.
    const std::size_t digits = text.size() - 1;
    std::uint32_t bits = 0;
    if (!text.starts_with('#') || (digits != 3 && digits != 4 && digits != 6 && digits != 8) ||
        std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr !=
            text.data() + text.size()) {
        throw DataError(fmt::format("unknown colour \"{}\"", text));
    }
    const int width = digits <= 4 ? 4 : 8;
    const std::uint32_t full = (1U << width) - 1;
    // Three or six digits lack alpha, so an opaque one is appended: "#f80" becomes f80f and is
    // read as 1, 0.533, 0 and 1.
    if (digits % 3 == 0) bits = bits << width | full;
    const auto channel = [&](int place) { return (bits >> (place * width) & full) / double(full); };
    return {channel(3), channel(2), channel(1), channel(0)};
}

std::vector<Stop> stopsOf(const Json& paint) {
    if (const Json* radial = paint.find("radial")) return stopsOf(*radial);
    if (const Json* linear = paint.find("linear")) return stopsOf(*linear);
    std::vector<std::string> entries;
    if (const auto* name = paint.getIf<std::string>()) {
        for (const auto part : std::views::split(resolved(*name), ','))
            entries.emplace_back(part.begin(), part.end());
        // Must not go through `toColor`, which would call this function again without end.
        if (entries.size() == 1) return {{0, parseHex(entries[0])}};
    } else {
        for (const Json& entry : toList(paint)) entries.push_back(toText(entry));
    }
    if (entries.empty()) throw DataError("a paint needs a colour");
    std::vector<Stop> stops;
    for (const std::string& entry : entries) {
        const std::size_t space = entry.find(' ');
        // An entry without an offset gets the place it would have in an even spread: the first of
        // five is at 0, the third at 0.5 and the last at 1. Given offsets do not shift the others.
        const double even = double(stops.size()) / std::max(1.0, double(entries.size()) - 1);
        stops.push_back({space == std::string::npos ? even : std::atof(entry.c_str() + space),
                         toColor(entry.substr(0, space))});
    }
    return stops;
}

/// Laid over the unit square.
cairo_pattern_t* gradientOf(const Json& paint) {
    if (paint.find("radial")) {
        const Point centre = pairOf(paint, "centre", {0.5, 0.5});
        return cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y,
                                           numberOf(paint, "reach", 0.5));
    }
    const double angle = numberOf(paint, "angle", 90) * std::numbers::pi / 180;
    const Point half{std::cos(angle) / 2, std::sin(angle) / 2};
    return cairo_pattern_create_linear(0.5 - half.x, 0.5 - half.y, 0.5 + half.x, 0.5 + half.y);
}

}  // namespace

// Takes the middle stop of a gradient, so "gold" gives #e0a222. Of two stops it is the second.
Color toColor(const Json& paint) {
    const std::vector<Stop> stops = stopsOf(paint);
    return stops[stops.size() / 2].color;
}

// Writes eight digits, alpha included, which `parseHex` can read back: 1, 0.5, 0 and 1 give
// #ff8000ff.
std::string hexOf(Color color) {
    const auto byte = [](double level) { return std::lround(std::clamp(level, 0.0, 1.0) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

// Alpha is mixed as well. A share outside 0 to 1 goes past the two colours, as nothing is clamped
// here.
Color mix(Color from, Color to, double share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

void setPaint(cairo_t* cr, const Json& paint, Box box) {
    const std::vector<Stop> stops = stopsOf(paint);
    // A flat box, such as the extent of a straight line, would lead to a division by zero below.
    // It gets the first stop, unlike `toColor`, which takes the middle one.
    if (stops.size() == 1 || box.width() <= 0 || box.height() <= 0) {
        const Color color = stops[0].color;
        cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
        return;
    }
    const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> gradient(gradientOf(paint),
                                                                                      cairo_pattern_destroy);
    for (const auto& [offset, color] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient.get(), offset, color.r, color.g, color.b, color.a);
    }
    cairo_matrix_t toUnit;
    // A pattern's matrix leads from the user's space to that of the pattern, here the unit square.
    // The translation, though added last, applies first: in a box from (10, 20) to (110, 60) the
    // point (60, 40) becomes (0.5, 0.5).
    cairo_matrix_init_scale(&toUnit, 1 / box.width(), 1 / box.height());
    cairo_matrix_translate(&toUnit, -box.xMin, -box.yMin);
    cairo_pattern_set_matrix(gradient.get(), &toUnit);
    // Cairo fixes the pattern to the transformation in force at this call, so `cr` must already be
    // in the space of `box`. It keeps its own reference to the gradient.
    cairo_set_source(cr, gradient.get());
}

}  // namespace slots::bake
