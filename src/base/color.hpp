/*
 * Colour values that can be built at compile time: `Color` is a single colour, and `Paint` pairs a
 * top and a bottom one, which are equal when the paint is flat.
 */
#pragma once

namespace slots {

/// Channels from 0 to 1, not premultiplied.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    // Only the three colour channels are scaled, so 255 becomes 1, while `alpha` is already a
    // share from 0 to 1. Nothing is clamped.
    static constexpr Color bytes(int red, int green, int blue, double alpha = 1) {
        return {red / 255.0, green / 255.0, blue / 255.0, alpha};
    }
    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color white() { return grey(1); }
    static constexpr Color black() { return grey(0); }
    static constexpr Color clear() { return grey(0, 0); }

    friend constexpr bool operator==(Color, Color) = default;
};

/// One colour, or a vertical gradient between two.
struct Paint {
    constexpr Paint() = default;
    constexpr Paint(Color color) : top(color), bottom(color) {}  // NOLINT(google-explicit-constructor)
    constexpr Paint(Color topColor, Color bottomColor) : top(topColor), bottom(bottomColor) {}

    Color top;
    Color bottom;

    friend constexpr bool operator==(Paint, Paint) = default;
};

}  // namespace slots
