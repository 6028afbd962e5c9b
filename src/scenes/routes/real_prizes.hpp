#pragma once

#include "stage/route.hpp"

namespace slots {

struct RealPrizesParams {};

/// Has no close button: a tap beside its two buttons reaches its host.
inline constexpr stage::Route<RealPrizesParams> REAL_PRIZES_OVERLAY{"scenes.popups.realPrizes"};

}  // namespace slots
