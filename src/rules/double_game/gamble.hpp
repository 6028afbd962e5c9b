#pragma once

#include <algorithm>

#include "base/credits.hpp"
#include "rules/double_game/suit.hpp"

namespace slots {

enum class GambleOutcome { lost, draw, won };

constexpr GambleOutcome compareCards(int userValue, int dealerValue) {
    if (userValue == dealerValue) return GambleOutcome::draw;
    return userValue > dealerValue ? GambleOutcome::won : GambleOutcome::lost;
}

constexpr GambleOutcome guessColor(SuitColor guess, Suit card) {
    return guess == colorOf(card) ? GambleOutcome::won : GambleOutcome::lost;
}

/// The money of a double game. The current win is on the balance all along: the spin's win from the start,
/// and each doubling from the moment it is won. So a loss takes back all of it, and Take has nothing left to
/// book. Where the balance stops growing, it holds less than the current win, and a loss takes back only
/// what it holds.
class Gamble {
public:
    constexpr Gamble() = default;
    constexpr explicit Gamble(Credits spinWin) : currentWin_(spinWin), onBalance_(spinWin) {}

    constexpr Credits currentWin() const { return currentWin_; }
    /// Returns the change of `balance`.
    [[nodiscard]] constexpr Credits win(Credits balance) {
        const Credits before = currentWin_;
        currentWin_ *= 2;
        const Credits gain = std::min(currentWin_ - before, Credits::max() - balance);
        onBalance_ += gain;
        return gain;
    }
    /// Returns the change of the balance: in all, the spin's win is taken back, however often it was
    /// doubled.
    [[nodiscard]] constexpr Credits lose() {
        const Credits lost = onBalance_;
        currentWin_ = onBalance_ = 0;
        return -lost;
    }

private:
    Credits currentWin_;
    Credits onBalance_;
};

}  // namespace slots
