#pragma once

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
/// book.
class Gamble {
public:
    constexpr Gamble() = default;
    constexpr explicit Gamble(Credits spinWin) : currentWin_(spinWin) {}

    constexpr Credits currentWin() const { return currentWin_; }
    /// Returns the change of the balance.
    [[nodiscard]] constexpr Credits win() {
        const Credits before = currentWin_;
        currentWin_ *= 2;
        return currentWin_ - before;
    }
    /// Returns the change of the balance: in all, the spin's win is taken back, however often it was
    /// doubled.
    [[nodiscard]] constexpr Credits lose() {
        const Credits lost = currentWin_;
        currentWin_ = 0;
        return -lost;
    }

private:
    Credits currentWin_;
};

}  // namespace slots
