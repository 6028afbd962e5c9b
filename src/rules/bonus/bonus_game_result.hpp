#pragma once

#include <numeric>
#include <optional>
#include <vector>

#include "base/credits.hpp"

namespace slots {

/// What a bonus game hands back to its machine, which credits `win()`.
struct BonusGameResult {
    /// The won multiples of the total bet, in the order they were won.
    std::vector<int> arrayOfCoefficients{};
    Credits totalBet{};
    /// Given instead of coefficients by a game that pays amounts.
    std::optional<Credits> totalWin{};

    Credits win() const {
        return totalWin.value_or(
            totalBet * std::accumulate(arrayOfCoefficients.begin(), arrayOfCoefficients.end(), Credits{}));
    }
    bool skipWinBreakdown() const { return totalWin.has_value(); }

    bool operator==(const BonusGameResult&) const = default;
};

}  // namespace slots
