/*
 * Pays a symbol that fills the reels it landed on, without building the expanded grid: one pass
 * collects the reels, then each played line gets the same win.
 */
#include "rules/video/expanding_symbol.hpp"

namespace slots::video {

void addExpandedWins(const Matrix& matrix, const PayEntry& special, std::span<const PayLine> played,
                     PayoutResult& result) {
    ReelSet reels;
    for (int reel = 1; reel <= REELS; ++reel)
        for (int row = 1; row <= ROWS; ++row)
            if (matrix.getElement(row, reel) == special.number) reels.add(reel);

    // Every line crosses every filled reel once, so all lines win the same.
    const int amount = reels.size() >= special.minNumberRequired ? forCount(special.payout, reels.size()) : 0;
    // Set once, not summed over the lines, because 10 bets per line on each of 20 lines is 200
    // line bets, which is 10 total bets.
    result.bonusPayout = amount;
    if (amount == 0) return;

    int number = 0;
    for (const PayLine& line : played) {
        LineSymbols symbols = symbolsOnLine(matrix, line);
        for (int reel = 1; reel <= REELS; ++reel)
            if (reels.contains(reel)) symbols[reel - 1] = special.number;
        result.payouts.push_back({.symbol = special.number,
                                  .payout = amount,
                                  .elements = reels,
                                  .expanded = true,
                                  .lineDetails = {.elements = symbols, .number = ++number}});
    }
}

}  // namespace slots::video
