#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "base/credits.hpp"

namespace slots {

struct MaxBet {
    int lines = 1;
    std::size_t betIndex = 0;

    bool operator==(const MaxBet&) const = default;
};

/// The largest stake that `balance` pays; of equal ones, that with more lines. Nothing when no stake above
/// one credit fits.
std::optional<MaxBet> findMaxBet(Credits balance, int maxLines, std::span<const Credits> bets);

}  // namespace slots
