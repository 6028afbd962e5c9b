#pragma once

#include "rules/payout_result.hpp"

namespace slots {

/// What the reels show and what that wins.
struct SpinOutcome {
    Matrix slotmachineState{};
    /// `totalPayout` and `bonusPayout` are in credits.
    PayoutResult payout{};
    int freeSpinsAmount = 0;
    bool luckySpin = false;

    Credits creditsWon() const { return payout.totalPayout + payout.bonusPayout.value_or(0); }
};

}  // namespace slots
