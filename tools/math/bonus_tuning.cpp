#include "math/bonus_tuning.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <numeric>
#include <ostream>

#include <fmt/format.h>

#include "content/bonus_game_tables.hpp"
#include "math/bonus_values.hpp"
#include "math/casino.hpp"
#include "math/classic_player.hpp"
#include "math/simplex.hpp"
#include "platform/json.hpp"

namespace slots::math {
namespace {

constexpr double TARGET = 0.93;

/// The highest win of each step: together they let a single-scene game pay 200 total bets.
constexpr std::array<int, BONUS_STEPS> STEP_LENGTHS{20, 45, 45, 45, 45};
/// Every win keeps at least this chance, in hundredths of a percent, so that each can come.
constexpr int LEAST_CHANCE = 1;
constexpr int HUNDREDTHS = 10'000;
constexpr double LOWEST_FAILURE = 0.01;
constexpr double HIGHEST_FAILURE = 0.95;
/// The super bonus is won one time in two at most, and one in twenty at least.
constexpr double LOWEST_SUPER_BONUS_FAILURE = 0.5;
constexpr double HIGHEST_SUPER_BONUS_FAILURE = 0.95;
/// The narrowest bell of wins, in wins.
constexpr double NARROWEST = 1.5;

double logistic(double x) {
    return 1 / (1 + std::exp(-x));
}

/// A bell of wins around `centre`, in percent with two decimals.
std::vector<double> bellTable(double centre, double spread, int length) {
    std::vector<double> weights;
    for (int win = 1; win <= length; ++win)
        weights.push_back(std::exp(-0.5 * std::pow((win - centre) / spread, 2)));
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    const int shared = HUNDREDTHS - LEAST_CHANCE * length;
    std::vector<int> hundredths;
    hundredths.reserve(weights.size());
    for (const double weight : weights)
        hundredths.push_back(LEAST_CHANCE + static_cast<int>(std::lround(shared * weight / sum)));
    *std::ranges::max_element(hundredths) +=
        HUNDREDTHS - std::accumulate(hundredths.begin(), hundredths.end(), 0);
    std::vector<double> percents;
    percents.reserve(hundredths.size());
    for (const int chance : hundredths) percents.push_back(chance / 100.0);
    return percents;
}

/// A point of the search is in two parts: per step a bell's centre and spread, and the failure chances of
/// the five steps and of the super bonus.
constexpr std::size_t TABLE_DIMENSIONS = std::size_t{2} * BONUS_STEPS;
constexpr std::size_t FAILURE_DIMENSIONS = BONUS_STEPS + 1;

void setTables(const Point& x, BonusGameConfiguration& odds) {
    for (std::size_t step = 0; step < BONUS_STEPS; ++step) {
        const int length = STEP_LENGTHS.at(step);
        odds.probabilityOfPayoutInPercentsDependingOnPayout.at(step) = bellTable(
            1 + (length - 1) * logistic(x[2 * step]), NARROWEST + 15 * logistic(x[2 * step + 1]), length);
    }
}

void setFailures(const Point& x, BonusGameConfiguration& odds) {
    const auto between = [](double low, double high, double x) {
        return std::round(1000 * (low + (high - low) * logistic(x))) / 1000;
    };
    for (std::size_t step = 0; step < BONUS_STEPS; ++step)
        odds.probabilityOfFailureForGame1DependingOnStep.at(step) =
            between(LOWEST_FAILURE, HIGHEST_FAILURE, x[step]);
    odds.probabilityOfFailureForGame2 =
        between(LOWEST_SUPER_BONUS_FAILURE, HIGHEST_SUPER_BONUS_FAILURE, x.back());
}

double paybackWith(const MachineRates& machine, const BonusGameConfiguration& configuration,
                   const StepValues& steps, bool gainedUsingMaxBet) {
    const BonusMachineConfiguration& game = configuration.machines.at(machine.machineNum);
    double bonusGame = 0;
    switch (game.specialBonus) {
        case SpecialBonus::None:
            bonusGame = pickGameValue(configuration, steps, game, gainedUsingMaxBet);
            break;
        case SpecialBonus::MyGarage: bonusGame = boxesValue(steps); break;
        case SpecialBonus::YummyFruits:
        case SpecialBonus::Brazil2014: bonusGame = singleSceneGameValue(steps); break;
        case SpecialBonus::Strawberries: throw std::invalid_argument("strawberries has odds of its own");
    }
    return machine.base + machine.bonusGames * bonusGame +
           machine.keysBonuses * keysValue(steps, machine.superKeyShare);
}

/// Every machine at the lowest bet, and those with a save at the highest bet too.
std::vector<std::pair<const MachineRates*, bool>> playedWays(const std::vector<MachineRates>& machines,
                                                             const BonusGameConfiguration& odds) {
    std::vector<std::pair<const MachineRates*, bool>> ways;
    for (const MachineRates& machine : machines) {
        const BonusMachineConfiguration& game = odds.machines.at(machine.machineNum);
        if (game.specialBonus == SpecialBonus::Strawberries) continue;
        ways.emplace_back(&machine, false);
        if (game.specialBonus == SpecialBonus::None && game.oneMoreSaveIfGainedUsingMaxPossibleBet)
            ways.emplace_back(&machine, true);
    }
    return ways;
}

/// How far the machines stray from the target: the worst of them, and a little of the rest. A super bonus
/// that the five picks seldom reach counts as straying too.
double strayOf(const std::vector<std::pair<const MachineRates*, bool>>& ways,
               const BonusGameConfiguration& odds, const StepValues& steps, double leastReached) {
    double reached = 1;
    for (const double failure : odds.probabilityOfFailureForGame1DependingOnStep) reached *= 1 - failure;
    const double unreached = 100 * std::max(0.0, leastReached - reached);
    double worst = 0;
    double sum = 0;
    for (const auto& [machine, maxBet] : ways) {
        const double stray = std::abs(paybackWith(*machine, odds, steps, maxBet) - TARGET);
        worst = std::max(worst, stray);
        sum += stray;
    }
    return worst + 0.05 * sum / static_cast<double>(ways.size()) + unreached;
}

/// The failure chances that suit these tables best, searched from `start`, which becomes them.
double bestFailures(const std::vector<std::pair<const MachineRates*, bool>>& ways,
                    BonusGameConfiguration& odds, double leastReached, Point& start) {
    constexpr int ITERATIONS = 300;
    const StepValues steps = stepValues(odds);
    const auto cost = [&](const Point& x) {
        setFailures(x, odds);
        return strayOf(ways, odds, steps, leastReached);
    };
    for (const double size : {1.0, 0.2}) start = lowPointNear(cost, start, size, ITERATIONS);
    return cost(start);
}

/// Searches the tables from many random starts, each on its own thread, and for each tables the failure
/// chances that suit them best.
BonusGameConfiguration search(const std::vector<MachineRates>& machines,
                              const BonusGameConfiguration& shipped, const TuningOptions& options) {
    constexpr int ITERATIONS = 1500;
    const auto ways = playedWays(machines, shipped);
    struct Found {
        double cost = INFINITY;
        BonusGameConfiguration odds;
    };
    std::vector<Found> found(static_cast<std::size_t>(options.starts));
    runOnThreads(options.starts, options.threads, [&](std::int64_t start) {
        Random random(options.seed * static_cast<std::uint64_t>(options.starts) +
                      static_cast<std::uint64_t>(start));
        BonusGameConfiguration odds = shipped;
        Point failures(FAILURE_DIMENSIONS);
        Point tables(TABLE_DIMENSIONS);
        for (double& axis : tables) axis = 6 * random.uniform() - 3;
        const auto cost = [&](const Point& x) {
            setTables(x, odds);
            Point tried = failures;
            return bestFailures(ways, odds, options.leastSuperBonusReached, tried);
        };
        for (const double size : {1.0, 0.3}) {
            tables = lowPointNear(cost, tables, size, ITERATIONS);
            setTables(tables, odds);
            bestFailures(ways, odds, options.leastSuperBonusReached, failures);
        }
        Found& mine = found[static_cast<std::size_t>(start)];
        mine.cost = bestFailures(ways, odds, options.leastSuperBonusReached, failures);
        mine.odds = odds;
    });
    return std::ranges::min_element(found, {}, &Found::cost)->odds;
}

std::string listOf(const auto& values) {
    return fmt::format("[{}]", fmt::join(values, ", "));
}

/// The file of odds as the game reads it, with the strawberries' own odds as they were.
std::string oddsFile(const BonusGameConfiguration& odds, const std::filesystem::path& shipped) {
    std::string text = "{\n";
    text += fmt::format("  \"probabilityOfFailureForGame1DependingOnStep\": {},\n",
                        listOf(odds.probabilityOfFailureForGame1DependingOnStep));
    text += "  \"probabilityOfPayoutInPercentsDependingOnPayout\": {\n";
    for (int step = 1; step <= BONUS_STEPS; ++step)
        text += fmt::format("    \"step_{}\": {}{}\n", step,
                            listOf(odds.probabilityOfPayoutInPercentsDependingOnPayout.at(step - 1)),
                            step < BONUS_STEPS ? "," : "");
    text += "  },\n";
    text += fmt::format("  \"probabilityOfFailureForGame2\": {},\n", odds.probabilityOfFailureForGame2);
    text += fmt::format("  \"bonusGame2Winnings\": {},\n", odds.bonusGame2Winnings);
    std::ifstream file(shipped);
    const std::string old((std::istreambuf_iterator<char>(file)), {});
    const std::size_t strawberries = old.find("  \"strawberries\"");
    if (strawberries == std::string::npos)
        throw std::runtime_error(shipped.string() + " has no strawberries");
    return text + old.substr(strawberries);
}

}  // namespace

std::vector<MachineRates> measureRates(const std::filesystem::path& dataFolder,
                                       const TuningOptions& options) {
    const Casino casino(dataFolder, options.edition);
    std::vector<std::function<MachineRates()>> jobs;
    for (const std::string& id : machinesOfEdition(casino)) {
        const MachineParams& machine = casino.machines.get(id);
        if (machine.isVideo()) continue;
        jobs.emplace_back([&casino, &machine, &options] {
            Random random(options.seed);
            ClassicPlayer player(
                casino.appData, casino.classicTables,
                {.machineNum = machine.machineNum, .kaldorMode = casino.edition.constants.KALDOR_MODE_ON},
                random);
            Credits won{};
            for (std::int64_t spin = 0; spin < options.spins; ++spin) won += player.playRound().win;
            const FeatureCounts& counts = player.counts();
            const double spins = static_cast<double>(options.spins);
            return MachineRates{.machine = machine.id,
                                .machineNum = machine.machineNum,
                                .base = (won - counts.wins).toDouble() / player.totalBet().toDouble() / spins,
                                .bonusGames = static_cast<double>(counts.bonusGames) / spins,
                                .keysBonuses = static_cast<double>(counts.keysBonuses) / spins,
                                .superKeyShare = counts.keysBonuses == 0
                                                     ? 0
                                                     : static_cast<double>(counts.keysBonusesWithSuperKey) /
                                                           static_cast<double>(counts.keysBonuses)};
        });
    }
    std::vector<MachineRates> rates(jobs.size());
    runOnThreads(std::ssize(jobs), options.threads, [&](std::int64_t job) {
        rates[static_cast<std::size_t>(job)] = jobs[static_cast<std::size_t>(job)]();
    });
    return rates;
}

double expectedPayback(const MachineRates& machine, const BonusGameConfiguration& configuration,
                       bool gainedUsingMaxBet) {
    return paybackWith(machine, configuration, stepValues(configuration), gainedUsingMaxBet);
}

void runBonusTuning(const std::filesystem::path& dataFolder, const TuningOptions& options,
                    std::ostream& out) {
    const Casino casino(dataFolder, options.edition);
    const bool kaldor = casino.edition.constants.KALDOR_MODE_ON;
    const std::vector<MachineRates> machines = measureRates(dataFolder, options);
    const BonusGameConfiguration found = search(machines, casino.appData.bonusGameConfiguration, options);

    for (const auto& [machine, maxBet] : playedWays(machines, found))
        out << Json(Json::Object{
                        {"machine", machine->machine},
                        {"maxBet", maxBet},
                        {"was", rounded(100 * expectedPayback(*machine, casino.appData.bonusGameConfiguration,
                                                              maxBet),
                                        2)},
                        {"payback", rounded(100 * expectedPayback(*machine, found, maxBet), 2)}})
                   .dump()
            << '\n';
    double reached = 1;
    for (const double failure : found.probabilityOfFailureForGame1DependingOnStep) reached *= 1 - failure;
    int most = 0;
    for (const std::vector<double>& step : found.probabilityOfPayoutInPercentsDependingOnPayout)
        most += static_cast<int>(step.size());
    out << Json(Json::Object{{"superBonusReached", rounded(reached, 5)}, {"mostSingleSceneWin", most}}).dump()
        << '\n';
    const std::filesystem::path file =
        dataFolder / "bonus_games" / (kaldor ? "kaldor.json" : "standard.json");
    const std::string text = oddsFile(found, file);
    if (options.write)
        std::ofstream(file) << text;
    else
        out << text;
}

}  // namespace slots::math
