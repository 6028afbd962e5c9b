#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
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
    /// The share of the five-pick games at the lowest bet that must reach the super bonus, and the share of
    /// those that must win it. Unset, they are the edition's own: 5 % and 1 in 10 on the standard odds, 1 %
    /// and 1 in 20 on the Kaldor odds, whose bonus games come more than twice as often.
    std::optional<double> leastSuperBonusReached{};
    std::optional<double> leastSuperBonusWon{};
    /// Every machine should return within this band, in total bets, at the lowest bet and at the highest.
    double lowest = 0.86;
    double highest = 0.985;
    /// Random points from which the search sets out, and how many times the whole search runs, each time
    /// from other random points.
    int starts = 32;
    int runs = 4;
    /// Write the odds found into the edition's file of bonus odds.
    bool write = false;
};

/// Plays each classic machine of the edition, but strawberries with its odds of its own, for `options.spins`
/// paid spins.
std::vector<MachineRates> measureRates(const std::filesystem::path& dataFolder, const TuningOptions& options);

/// The return of a machine, in total bets, with these odds.
double expectedPayback(const MachineRates& machine, const BonusGameConfiguration& configuration,
                       bool gainedUsingMaxBet);

/// Searches the pick games' odds that keep every machine within the band, or nearest to it, at the lowest
/// and at the highest bet, and that meet the floors of the super bonus. Each finished start is told on
/// `progress`, with the lowest and highest return of the best odds so far.
BonusGameConfiguration searchOdds(const std::vector<MachineRates>& machines,
                                  const BonusGameConfiguration& shipped, const TuningOptions& options,
                                  bool kaldor, std::ostream& progress);

/// Measures the rates, then searches the pick games' odds under which no classic machine of the edition
/// falls outside the band, or falls outside it least, at the lowest and at the highest bet, and prints them
/// with what each machine then returns. The progress goes to `progress`.
void runBonusTuning(const std::filesystem::path& dataFolder, const TuningOptions& options, std::ostream& out,
                    std::ostream& progress);

}  // namespace slots::math
