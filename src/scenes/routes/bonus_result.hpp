#pragma once

#include <memory>

#include "base/call_queue.hpp"
#include "rules/bonus/bonus_game_result.hpp"
#include "stage/route.hpp"

namespace slots {

struct MachineParams;

struct BonusResultOverlayParams {
    std::shared_ptr<const MachineParams> machine{};
    /// Credited already.
    BonusGameResult result{};
    /// Called once; the machine then hides the overlay.
    Callback onGoBackToGameBtnRelease{};
};

inline constexpr stage::Route<BonusResultOverlayParams> BONUS_RESULT_OVERLAY{"scenes.popups.bonusResult"};

}  // namespace slots
