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

/// The money of a double game. The spin's win is on the balance already; what doubling adds to it is not
/// until the player takes it.
class Gamble {
public:
    constexpr Gamble() = default;
    constexpr explicit Gamble(Credits spinWin) : spinWin_(spinWin), currentWin_(spinWin) {}

    constexpr Credits currentWin() const { return currentWin_; }
    constexpr void win() { currentWin_ *= 2; }
    /// Returns the change of the balance: only the spin's win is taken back, however often it was doubled.
    [[nodiscard]] constexpr Credits lose() {
        currentWin_ = 0;
        return -spinWin_;
    }

private:
    Credits spinWin_;
    Credits currentWin_;
};

}  // namespace slots
