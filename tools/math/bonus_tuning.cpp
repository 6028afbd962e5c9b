#include "math/bonus_tuning.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <numeric>
#include <ostream>

#include <fmt/format.h>

#include "content/bonus_game_tables.hpp"
#include "math/bonus_values.hpp"
#include "math/casino.hpp"
#include "math/classic_player.hpp"
#include "math/simplex.hpp"
#include "platform/json.hpp"
#include "rules/bonus/garage_rounds.hpp"

namespace slots::math {
namespace {

/// The highest win of each step: together they let a single-scene game pay 200 total bets.
constexpr std::array<int, BONUS_STEPS> STEP_LENGTHS{20, 45, 45, 45, 45};
/// Every win keeps at least this chance, in hundredths of a percent, so that each can come.
constexpr int LEAST_CHANCE = 1;
constexpr int HUNDREDTHS = 10'000;
/// The super bonus is won one time in two at most.
constexpr double LOWEST_SUPER_BONUS_FAILURE = 0.5;

double logistic(double x) {
    return 1 / (1 + std::exp(-x));
}

/// A table of wins from 1 to `length`, in percent with two decimals, whose chances grow or fall
/// exponentially across it by `slope`, and on the garage's tools by `tools` more. With the two, a table
/// takes any mean and any share of tools that a table of that length can have.
std::vector<double> stepTable(double slope, double tools, int length) {
    std::vector<double> exponents;
    exponents.reserve(static_cast<std::size_t>(length));
    for (int win = 1; win <= length; ++win)
        exponents.push_back(slope * (win - 1) / (length - 1) + (toolForValue(win) ? tools : 0));
    const double highest = *std::ranges::max_element(exponents);
    std::vector<double> weights;
    weights.reserve(exponents.size());
    for (const double exponent : exponents) weights.push_back(std::exp(exponent - highest));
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

/// A point of the search: per step the slope of its table and the lean of its tools; how the failures share
/// out the chance not to reach the super bonus, per step; that chance; and the chance to lose the super
/// bonus.
constexpr std::size_t TABLE_DIMENSIONS = std::size_t{2} * BONUS_STEPS;
constexpr std::size_t DIMENSIONS = TABLE_DIMENSIONS + BONUS_STEPS + 2;

struct Floors {
    double reached = 0;
    double won = 0;
};

/// Rounded down, so that a chance to fail never rises and the floors hold in the file as they do here.
double thousandthsBelow(double chance) {
    return std::floor(1000 * chance + 1e-9) / 1000;
}

void setOdds(const Point& x, const Floors& floors, BonusGameConfiguration& odds) {
    for (std::size_t step = 0; step < BONUS_STEPS; ++step)
        odds.probabilityOfPayoutInPercentsDependingOnPayout.at(step) =
            stepTable(10 * x[2 * step], 5 * x[2 * step + 1], STEP_LENGTHS.at(step));
    // The five-pick game reaches the super bonus with a chance of at least the floor, and the steps share its
    // logarithm out by their weights.
    const double reached = floors.reached + (1 - floors.reached) * logistic(x[DIMENSIONS - 2] - 3);
    std::array<double, BONUS_STEPS> weights{};
    for (std::size_t step = 0; step < BONUS_STEPS; ++step)
        weights.at(step) = std::exp(std::clamp(x[TABLE_DIMENSIONS + step], -20.0, 20.0));
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (std::size_t step = 0; step < BONUS_STEPS; ++step)
        odds.probabilityOfFailureForGame1DependingOnStep.at(step) =
            thousandthsBelow(1 - std::pow(reached, weights.at(step) / sum));
    const double mostFailure = 1 - floors.won;
    odds.probabilityOfFailureForGame2 = thousandthsBelow(
        mostFailure - (mostFailure - LOWEST_SUPER_BONUS_FAILURE) * logistic(x[DIMENSIONS - 1] - 3));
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

/// The lowest and the highest return of the machines.
struct Spread {
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
};

/// How far the machines fall outside the band: the worst of them, and a little of the rest. Inside the band
/// it is below 0, by the room that the tightest machine has left.
double outsideBand(const std::vector<std::pair<const MachineRates*, bool>>& ways,
                   const BonusGameConfiguration& odds, const TuningOptions& options,
                   Spread* spread = nullptr) {
    const StepValues steps = stepValues(odds);
    double worst = -std::numeric_limits<double>::infinity();
    double sum = 0;
    for (const auto& [machine, maxBet] : ways) {
        const double payback = paybackWith(*machine, odds, steps, maxBet);
        const double outside = std::max(options.lowest - payback, payback - options.highest);
        worst = std::max(worst, outside);
        sum += outside;
        if (spread) {
            spread->lowest = std::min(spread->lowest, payback);
            spread->highest = std::max(spread->highest, payback);
        }
    }
    return worst + 0.02 * sum / static_cast<double>(ways.size());
}

Floors floorsOf(const TuningOptions& options, bool kaldor) {
    return {.reached = options.leastSuperBonusReached.value_or(kaldor ? 0.01 : 0.05),
            .won = options.leastSuperBonusWon.value_or(kaldor ? 0.05 : 0.1)};
}

}  // namespace

BonusGameConfiguration searchOdds(const std::vector<MachineRates>& machines,
                                  const BonusGameConfiguration& shipped, const TuningOptions& options,
                                  bool kaldor, std::ostream& progress) {
    const Floors floors = floorsOf(options, kaldor);
    constexpr int ITERATIONS = 2000;
    constexpr int ROUNDS = 3;
    const auto ways = playedWays(machines, shipped);
    const int all = options.runs * options.starts;
    std::mutex found;
    double bestCost = INFINITY;
    BonusGameConfiguration best = shipped;
    int done = 0;
    runOnThreads(all, options.threads, [&](std::int64_t start) {
        const auto run = static_cast<std::uint64_t>(start / options.starts);
        Random random((options.seed + run) * 1'000'003 + static_cast<std::uint64_t>(start % options.starts));
        BonusGameConfiguration odds = shipped;
        Point x(DIMENSIONS);
        for (double& axis : x) axis = 3 * random.uniform() - 1.5;
        const auto cost = [&](const Point& point) {
            setOdds(point, floors, odds);
            return outsideBand(ways, odds, options);
        };
        // The simplex settles in narrow valleys: it sets out again from where it stopped, wide again.
        for (int round = 0; round < ROUNDS; ++round)
            for (const double size : {1.0, 0.3, 0.1, 0.03}) x = lowPointNear(cost, x, size, ITERATIONS);
        const double mine = cost(x);
        const std::scoped_lock lock(found);
        if (mine < bestCost) {
            bestCost = mine;
            best = odds;
        }
        Spread spread;
        outsideBand(ways, best, options, &spread);
        progress << fmt::format("bonus-odds: {} of {} starts, best so far {:.2f} to {:.2f} %\n", ++done, all,
                                100 * spread.lowest, 100 * spread.highest)
                 << std::flush;
    });
    return best;
}

namespace {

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

void runBonusTuning(const std::filesystem::path& dataFolder, const TuningOptions& options, std::ostream& out,
                    std::ostream& progress) {
    const Casino casino(dataFolder, options.edition);
    const bool kaldor = casino.edition.constants.KALDOR_MODE_ON;
    const std::vector<MachineRates> machines = measureRates(dataFolder, options);
    const BonusGameConfiguration found =
        searchOdds(machines, casino.appData.bonusGameConfiguration, options, kaldor, progress);

    for (const auto& [machine, maxBet] : playedWays(machines, found))
        out << Json(Json::Object{
                        {"machine", machine->machine},
                        {"maxBet", maxBet},
                        {"base", rounded(100 * machine->base, 2)},
                        {"bonusGamesPerThousandSpins", rounded(1000 * machine->bonusGames, 3)},
                        {"was", rounded(100 * expectedPayback(*machine, casino.appData.bonusGameConfiguration,
                                                              maxBet),
                                        2)},
                        {"payback", rounded(100 * expectedPayback(*machine, found, maxBet), 2)}})
                   .dump()
            << '\n';
    const auto& failures = found.probabilityOfFailureForGame1DependingOnStep;
    const double fourPicks =
        std::accumulate(failures.begin() + 1, failures.end(), 1.0,
                        [](double reached, double failure) { return reached * (1 - failure); });
    int most = 0;
    for (const std::vector<double>& step : found.probabilityOfPayoutInPercentsDependingOnPayout)
        most += static_cast<int>(step.size());
    Spread spread;
    outsideBand(playedWays(machines, found), found, options, &spread);
    out << Json(Json::Object{{"superBonusReached", rounded((1 - failures.front()) * fourPicks, 5)},
                             {"superBonusReachedInFourPicks", rounded(fourPicks, 5)},
                             {"superBonusWon", rounded(1 - found.probabilityOfFailureForGame2, 3)},
                             {"lowest", rounded(100 * spread.lowest, 2)},
                             {"highest", rounded(100 * spread.highest, 2)},
                             {"mostSingleSceneWin", most}})
               .dump()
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
