#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/credits.hpp"

namespace slots {

/// The values of a game's picks in the order they are revealed. A win is a multiple of the total bet.
using PickValues = std::vector<int>;
inline constexpr int LOST_PICK = -1;
/// A failed pick that the max-bet save forgives.
inline constexpr int SAVED_PICK = 0;

struct BonusGameRequest {
    int machineNum = 0;
    Credits totalBet{};
    bool gainedUsingMaxBet = false;
    int bonusSymbols = 3;
    bool lucky = false;
};

/// One spin of the strawberries mini machine, in element ids. `rules/bonus/strawberries.hpp` puts it on the
/// board.
struct StrawberriesSpinRecord {
    Credits win{};
    /// Where the running light stops.
    int symbol = 0;
    int livesCountBeforeThisSpin = 1;
    std::array<int, 3> reels{};

    bool operator==(const StrawberriesSpinRecord&) const = default;
};

/// A whole bonus game, decided before its scene opens.
struct BonusGameOutcome {
    PickValues bonusGame1{};
    /// The super bonus: empty when it is not reached or the game has none, else its win or 0.
    PickValues bonusGame2{};
    /// Takes the place of both lists on "strawberries".
    std::vector<StrawberriesSpinRecord> strawberriesSpins{};

    bool operator==(const BonusGameOutcome&) const = default;
};

/// One line for the log.
std::string describe(const BonusGameOutcome& outcome);

}  // namespace slots
