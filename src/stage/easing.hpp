#pragma once

namespace slots::stage {

enum class Easing { linear, inQuad, outQuad, inOutQuad, inExpo, outExpo, inOutExpo };

/// The share of the way covered after the share `t` of the time; exactly 0 at 0 and 1 at 1.
double ease(Easing easing, double t);

}  // namespace slots::stage
