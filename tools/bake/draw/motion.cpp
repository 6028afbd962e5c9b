/*
 * Works out how a layer is moved and lit at one phase of its motion. The constructor splits names
 * such as "pulse+sparkle" and lets `add` gather them into one shift, scale and angle plus flags
 * for light. `pose` applies the movement to a context before the layer is drawn, and `light`
 * paints over the finished pixels.
 */
#include "bake/draw/motion.hpp"

#include <cmath>
#include <numbers>
#include <ranges>

#include <fmt/format.h>

#include "bake/draw/paint.hpp"
#include "bake/draw/shapes.hpp"
#include "bake/draw/values.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {
namespace {

constexpr double PI = std::numbers::pi;

struct Sparkle {
    // A share of the layer's width and height; `size` is a share of the shorter side.
    Point at;
    double size;
    /// The phase at which it is brightest.
    double peak;
};
constexpr Sparkle SPARKLES[] = {{{0.2, 0.22}, 0.34, 0.25},
                                {{0.82, 0.62}, 0.26, 0.4},
                                {{0.76, 0.2}, 0.36, 0.55},
                                {{0.18, 0.68}, 0.26, 0.68},
                                {{0.5, 0.14}, 0.22, 0.76}};
// How long a sparkle takes to grow or to fade. The peaks lie between 0.25 and 0.76, so the
// sparkles appear at 0.01 at the earliest and are gone by 1.
constexpr double SPARKLE_LIFE = 0.24;

}  // namespace

Motion::Motion(const Json& layer, Size size)
    : size_(size), phase_(numberOf(layer, "phase", 0)), pivot_(pairOf(layer, "pivot", {0.5, 0.5})) {
    // Folds other phases into one cycle: 2.3 becomes 0.3 and -0.25 becomes 0.75. Exactly 1 is kept
    // as the end.
    if (phase_ < 0 || phase_ > 1) phase_ -= std::floor(phase_);
    const std::string names = textOf(layer, "motion", "");
    for (const auto name : std::views::split(names, '+')) {
        add({name.begin(), name.end()}, numberOf(layer, "strength", 1));
    }
}

void Motion::add(std::string_view name, double strength) {
    // `arch` rises once and returns, while `wave` swings once to each side; both are zero at the
    // ends of the cycle.
    const double arch = std::sin(PI * phase_) * strength;
    const double wave = std::sin(2 * PI * phase_) * strength;
    if (name == "bounce") {
        const double squash = std::sin(3 * PI * phase_) * strength * 0.06;
        scale_ = {scale_.x * (1 + squash), scale_.y * (1 - squash)};
        // Half the squash, added to the shift, holds the lower edge in place when the pivot is in
        // the middle. At phase 0.5 and strength 1 the layer is 6 % narrower and taller and is
        // raised by 0.08 of its height.
        shift_.y += squash / 2 - 0.05 * arch * std::abs(arch);
    } else if (name == "wobble") {
        degrees_ += 10 * wave + 3 * arch;
    } else if (name == "pulse") {
        scale_ = scale_ * (1 + 0.11 * arch);
    } else if (name == "shake") {
        const double jolt = std::sin(7 * PI * phase_) * strength;
        shift_.x += 0.035 * jolt;
        degrees_ += 4 * jolt;
    } else if (name == "float") {
        shift_ = shift_ + Point{0.02 * wave, -0.05 * arch};
    } else if (name == "spin") {
        degrees_ += 360 * phase_ * strength;
    } else if (name == "flip") {
        const double facing = std::cos(2 * PI * phase_);
        // The lower limit avoids a scale of zero, which Cairo cannot invert. The back looks like
        // the front, as the sign is dropped.
        scale_.x *= std::max(0.08, std::abs(facing));
    } else if (name == "shine") {
        shine_ = true;
    } else if (name == "sparkle") {
        sparkle_ = true;
    } else if (name == "flash") {
        flash_ = true;
    } else if (name != "still") {
        throw DataError(fmt::format("unknown motion \"{}\"", name));
    }
}

// Cairo applies the last call first: the pivot moves to the origin, then come scale, rotation and
// the way back with the shift. The shift is thus neither turned nor scaled.
void Motion::pose(cairo_t* cr) const {
    cairo_translate(cr, (pivot_.x + shift_.x) * size_.width, (pivot_.y + shift_.y) * size_.height);
    cairo_rotate(cr, degrees_ * PI / 180);
    cairo_scale(cr, scale_.x, scale_.y);
    cairo_translate(cr, -pivot_.x * size_.width, -pivot_.y * size_.height);
}

void Motion::light(cairo_t* cr) const {
    // Keeps flash and shine within the layer's own pixels. The sparkles are painted with the usual
    // operator and may reach beyond them.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    if (flash_) {
        cairo_set_source_rgba(cr, 1, 0.97, 0.8, 0.45 * std::sin(PI * phase_));
        cairo_paint(cr);
    }
    if (shine_) {
        const Json band =
            Json::Object{{"linear", Json::Array{"#fff0 0.3", "#fffa 0.5", "#fff0 0.7"}}, {"angle", 25}};
        // The band travels from 0.65 of the width left of centre to 0.65 right of it. Its outer
        // stops are transparent, so the rest of the layer is unchanged.
        setPaint(cr, band, Box::at({(phase_ * 1.3 - 0.65) * size_.width, 0}, size_));
        cairo_paint(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    if (!sparkle_) return;
    for (const auto& [at, size, peak] : SPARKLES) {
        // Runs from -1 through 0 at the peak to 1; outside that range the side is not positive and
        // the sparkle is skipped. Halfway, at 0.5, it still has 75 % of its size.
        const double age = (phase_ - peak) / SPARKLE_LIFE;
        const double side = (1 - age * age) * size * std::min(size_.width, size_.height);
        if (side <= 0) continue;
        const Box box = Box::around({at.x * size_.width, at.y * size_.height}, {side, side});
        setPaint(cr, Json::Object{{"radial", Json::Array{"#ffd23cdd", "#ffd23c00"}}}, box);
        cairo_rectangle(cr, box.xMin, box.yMin, side, side);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 0.94);
        traceSparkle(cr, box);
        cairo_fill(cr);
    }
}

}  // namespace slots::bake
