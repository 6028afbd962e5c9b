#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "rules/bonus/bonus_game_configuration.hpp"

namespace slots::math {

/// What a classic machine's spins lead to for every paid spin, whatever the odds of its bonus games: the odds
/// only decide what each bonus game is worth.
struct MachineRates {
    std::string machine{};
    int machineNum = 0;
    /// The line wins with the free spins, in total bets.
    double base = 0;
    double bonusGames = 0;
    /// Those of "my_garage", and the share of them that begins with the super key in hand.
    double keysBonuses = 0;
    double superKeyShare = 0;
};

struct TuningOptions {
    std::string edition{};
    std::int64_t spins = 0;
    std::uint64_t seed = 1;
    int threads = 1;
    /// The share of the five-pick games that must reach the super bonus. The more, the more the save is
    /// worth.
    double leastSuperBonusReached = 0.002;
    /// Random points from which the search sets out.
    int starts = 32;
    /// Write the odds found into the edition's file of bonus odds.
    bool write = false;
};

/// Plays each classic machine of the edition, but strawberries with its odds of its own, for `options.spins`
/// paid spins.
std::vector<MachineRates> measureRates(const std::filesystem::path& dataFolder, const TuningOptions& options);

/// The return of a machine, in total bets, with these odds.
double expectedPayback(const MachineRates& machine, const BonusGameConfiguration& configuration,
                       bool gainedUsingMaxBet);

/// Searches the pick games' odds under which the edition's classic machines return closest to 93 %, at the
/// lowest and at the highest bet, and prints them with what each machine then returns.
void runBonusTuning(const std::filesystem::path& dataFolder, const TuningOptions& options, std::ostream& out);

}  // namespace slots::math
