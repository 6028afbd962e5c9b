#pragma once

#include "base/color.hpp"
#include "base/layout.hpp"

namespace slots {

/// The dark panes cover the content area and the extra width of tall screens, with some to spare.
inline constexpr Box PANE_BOX =
    Box::at({-IPHONE_5_ADDED_WIDTH / 2 - 10, -10}, {CW + IPHONE_5_ADDED_WIDTH + 40, CH + 10});
inline constexpr Color PANE_COLOR = Color::bytes(10, 10, 10);

}  // namespace slots
