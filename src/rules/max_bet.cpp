/*
 * Tries each pair of line count and bet and keeps the largest affordable total.
 */
#include "rules/max_bet.hpp"

namespace slots {

std::optional<MaxBet> findMaxBet(Credits balance, int maxLines, std::span<const Credits> bets) {
    std::optional<MaxBet> best;
    Credits bestTotal = 1;
    for (int lines = maxLines; lines >= 1; --lines) {
        for (std::size_t index = bets.size(); index-- > 0;) {
            const Credits total = bets[index] * lines;
            // Line counts fall, so refusing an equal total keeps the pair with more lines.
            if (total > balance || total <= bestTotal) continue;
            best = {lines, index};
            bestTotal = total;
        }
    }
    return best;
}

}  // namespace slots
