#pragma once

#include <span>

#include "rules/payout_result.hpp"
#include "rules/video/pay_table.hpp"

namespace slots::video {

/// When `special` lands often enough it fills its reels and pays anywhere on the `played` lines. Appends
/// those wins to `result` and sets its `bonusPayout`, in total bets; `totalPayout` stays as it is.
void addExpandedWins(const Matrix& matrix, const PayEntry& special, std::span<const PayLine> played,
                     PayoutResult& result);

}  // namespace slots::video
