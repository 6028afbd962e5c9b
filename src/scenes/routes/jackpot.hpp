#pragma once

#include <functional>
#include <string>

#include "base/credits.hpp"
#include "base/time.hpp"
#include "stage/route.hpp"

namespace slots {

struct JackpotOverlayParams {
    std::string machineLogicalName{};
    /// Credited already.
    Credits jackpotWon{};
    /// Called once, with the time that the overlay takes to hide itself.
    std::function<void(Millis)> functionToCallOnExit{};
};

inline constexpr stage::Route<JackpotOverlayParams> JACKPOT_OVERLAY{"scenes.popups.jackpot"};

}  // namespace slots
