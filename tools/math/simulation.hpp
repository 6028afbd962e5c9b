#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/credits.hpp"
#include "base/random.hpp"

namespace slots::math {

/// One paid spin with all that it leads to: free spins, features and bonus games.
struct Round {
    Credits win{};
    /// It started free spins or a bonus game.
    bool feature = false;
};

/// Plays one machine at a fixed stake, by the rules that the game runs.
class SimulatedPlayer {
public:
    virtual ~SimulatedPlayer() = default;

    virtual Credits totalBet() const = 0;
    virtual Round playRound() = 0;
};

/// Called from several threads at once. The generator outlives the player.
using PlayerFactory = std::function<std::unique_ptr<SimulatedPlayer>(Random&)>;

struct SimulationOptions {
    std::int64_t spins = 0;
    std::uint64_t seed = 1;
    int threads = 1;
};

struct Statistics {
    /// In percent of the stake, with its standard error.
    double payback = 0;
    double error = 0;
    /// The fractions of paid spins that won anything, and that started a feature.
    double hitRate = 0;
    double featureRate = 0;

    bool operator==(const Statistics&) const = default;
};

/// Calls `job` with every number below `count`, on up to `threads` threads at once.
void runOnThreads(std::int64_t count, int threads, const std::function<void(std::int64_t)>& job);

/// For printing: `value` to so many decimals.
inline double rounded(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

/// The same seed gives the same figures, whatever the number of threads.
Statistics simulate(const PlayerFactory& makePlayer, const SimulationOptions& options);

}  // namespace slots::math
