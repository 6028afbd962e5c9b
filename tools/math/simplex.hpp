#pragma once

#include <functional>
#include <vector>

namespace slots::math {

using Point = std::vector<double>;

/// Nelder and Mead's simplex search for a low point of `cost`, from a simplex of this size at `start`.
Point lowPointNear(const std::function<double(const Point&)>& cost, const Point& start, double size,
                   int iterations);

}  // namespace slots::math
