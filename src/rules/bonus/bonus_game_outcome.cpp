/*
 * Turns an outcome into text for the log, showing either the two pick lists or the strawberries
 * spins.
 */
#include "rules/bonus/bonus_game_outcome.hpp"

#include <span>
#include <sstream>

namespace slots {
namespace {

// Values 3 and -1 give "[3, -1]"; no values give "[]".
std::string listed(std::span<const int> values) {
    std::string text;
    for (const int value : values) text += (text.empty() ? "" : ", ") + std::to_string(value);
    return '[' + text + ']';
}

}  // namespace

std::string describe(const BonusGameOutcome& outcome) {
    std::ostringstream text;
    // Without spins both lists are printed, even when empty, so an unreached super bonus shows as
    // "[]".
    if (outcome.strawberriesSpins.empty())
        text << "bonusGame1 = " << listed(outcome.bonusGame1)
             << ", bonusGame2 = " << listed(outcome.bonusGame2);
    for (const StrawberriesSpinRecord& spin : outcome.strawberriesSpins)
        text << "{symbol = " << spin.symbol << ", reels = " << listed(spin.reels) << ", win = " << spin.win
             << ", lives = " << spin.livesCountBeforeThisSpin << '}';
    return text.str();
}

}  // namespace slots
