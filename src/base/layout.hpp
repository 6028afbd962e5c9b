#pragma once

#include "base/geometry.hpp"

namespace slots {

/// The landscape content area, in content units.
inline constexpr double CW = 480;
inline constexpr double CH = 320;
/// What the widest screens show beyond `CW`, half on each side.
inline constexpr double IPHONE_5_ADDED_WIDTH = 88;
/// Art pixels per content unit.
inline constexpr double IPAD_VS_3GS_WIDTH = 2048.0 / 480.0;

/// A length in art pixels, as content units.
constexpr double fromArt(double pixels) {
    return pixels / IPAD_VS_3GS_WIDTH;
}
constexpr Size fromArt(double width, double height) {
    return {fromArt(width), fromArt(height)};
}

/// The point at these fractions of the content area.
constexpr Point onScreen(double x, double y) {
    return {CW * x, CH * y};
}

}  // namespace slots
