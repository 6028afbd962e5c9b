#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "math/simulation.hpp"
#include "rules/double_game/double_game_service.hpp"

namespace slots::math {

/// What the classic double game returns, as a share of the win staked (1 is all of it).
struct DoubleGameReturn {
    /// The best play: gamble while the dealer shows one of `gambleOn`, take otherwise. Nothing when playing
    /// on forever pays without bound.
    std::optional<double> bestPlay;
    std::vector<int> gambleOn;
    /// One pick, whatever the dealer shows, then Take.
    double randomPick = 0;
};

/// Exactly, from the chances of the deals. A won deal doubles the win, a draw keeps it and a lost one takes
/// all of it back; the player sees the dealer's value before choosing between a pick and Take.
DoubleGameReturn exactReturn(const std::vector<DealChances>& deals);

/// Plays whole double games with the game's own odds, from a win of 1: picking while the dealer shows one of
/// `gambleOn`, and taking otherwise, or after the first pick.
class DoubleGamePlayer : public SimulatedPlayer {
public:
    DoubleGamePlayer(const DoubleGameOdds& odds, std::vector<int> gambleOn, bool onePick, Random& random)
        : odds_(odds), gambleOn_(std::move(gambleOn)), onePick_(onePick), random_(random) {}

    Credits totalBet() const override { return 1; }
    Round playRound() override;

private:
    const DoubleGameOdds& odds_;
    std::vector<int> gambleOn_;
    bool onePick_;
    Random& random_;
};

struct DoubleOptions {
    std::string edition{};
    SimulationOptions simulation{};
};

/// Prints one line of JSON with the exact figures and the simulated ones, in percent. Throws a `DataError`
/// for an unknown edition, and `std::invalid_argument` for one without the classic double game.
void runDouble(const std::filesystem::path& dataFolder, const DoubleOptions& options, std::ostream& out);

}  // namespace slots::math
