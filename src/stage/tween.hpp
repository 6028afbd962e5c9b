#pragma once

#include <optional>

#include "base/time.hpp"
#include "stage/easing.hpp"

namespace slots::stage {

inline constexpr Millis DEFAULT_TWEEN_TIME = 500ms;

/// Where a tween takes a node; what is left out stays as it is.
struct TweenTarget {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> scale;  ///< both scales
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> anchorX;
    std::optional<double> anchorY;
};

struct TweenOptions {
    Easing easing = Easing::linear;
    Millis delay{};      ///< the starting values are read after it
    bool delta = false;  ///< the target is relative to the starting values
};

}  // namespace slots::stage
