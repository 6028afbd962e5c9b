#include "math/simulation.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <vector>

namespace slots::math {
namespace {

/// Each batch has its own player and generator. It is long enough for what a player collects from spin to
/// spin not to be missed at its end.
constexpr std::int64_t BATCH_SPINS = 250'000;

/// Wins are in total bets.
struct Tally {
    double wins = 0;
    double squaredWins = 0;
    std::int64_t hits = 0;
    std::int64_t features = 0;

    void add(const Tally& other) {
        wins += other.wins;
        squaredWins += other.squaredWins;
        hits += other.hits;
        features += other.features;
    }
};

Tally playBatch(const PlayerFactory& makePlayer, const SimulationOptions& options, std::int64_t batch) {
    // An odd multiplier keeps the batches of neighbouring seeds apart.
    constexpr std::uint64_t SEED_SPREAD = 0xd1342543de82ef95;
    Random random(options.seed * SEED_SPREAD + static_cast<std::uint64_t>(batch));
    const std::unique_ptr<SimulatedPlayer> player = makePlayer(random);
    const double totalBet = player->totalBet().toDouble();

    Tally tally;
    for (std::int64_t left = std::min(BATCH_SPINS, options.spins - batch * BATCH_SPINS); left > 0; --left) {
        const Round round = player->playRound();
        const double win = round.win.toDouble() / totalBet;
        tally.add({.wins = win,
                   .squaredWins = win * win,
                   .hits = round.win > 0 ? 1 : 0,
                   .features = round.feature ? 1 : 0});
    }
    return tally;
}

Statistics summarise(const Tally& tally, double spins) {
    const double mean = tally.wins / spins;
    const double variance = std::max(0.0, tally.squaredWins / spins - mean * mean);
    return {.payback = 100 * mean,
            .error = 100 * std::sqrt(variance / spins),
            .hitRate = static_cast<double>(tally.hits) / spins,
            .featureRate = static_cast<double>(tally.features) / spins};
}

}  // namespace

void runOnThreads(std::int64_t count, int threads, const std::function<void(std::int64_t)>& job) {
    std::atomic<std::int64_t> next = 0;
    const auto work = [&] {
        for (std::int64_t item = next++; item < count; item = next++) job(item);
    };
    std::vector<std::future<void>> workers;
    while (std::ssize(workers) < std::min<std::int64_t>(threads, count))
        workers.push_back(std::async(std::launch::async, work));
    for (std::future<void>& worker : workers) worker.get();
}

Statistics simulate(const PlayerFactory& makePlayer, const SimulationOptions& options) {
    const std::int64_t batches = (options.spins - 1) / BATCH_SPINS + 1;
    std::vector<Tally> tallies(batches);
    runOnThreads(batches, options.threads,
                 [&](std::int64_t batch) { tallies[batch] = playBatch(makePlayer, options, batch); });

    // Summed in batch order, so that not even the rounding depends on the threads.
    Tally total;
    for (const Tally& tally : tallies) total.add(tally);
    return summarise(total, static_cast<double>(options.spins));
}

}  // namespace slots::math
