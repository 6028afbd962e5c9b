#pragma once

#include "base/color.hpp"
#include "base/layout.hpp"

namespace slots {

/// The dark panes reach past the art on the widest screens, since what a mask hides there still takes
/// touches.
inline constexpr Box PANE_BOX = Box::around(onScreen(0.5, 0.5), {2 * CW, CH + 20});
inline constexpr Color PANE_COLOR = Color::bytes(10, 10, 10);

}  // namespace slots
