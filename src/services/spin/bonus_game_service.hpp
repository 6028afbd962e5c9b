#pragma once

#include "base/forced_queue.hpp"
#include "rules/bonus/bonus_game_outcome.hpp"

namespace slots {

class Random;
struct BonusGameConfiguration;

/// Decides every classic bonus game before its scene opens. It credits nothing.
class BonusGameService {
public:
    BonusGameService(const BonusGameConfiguration& configuration, Random& random)
        : configuration_(configuration), random_(random) {}

    BonusGameOutcome getBonusGameResults(const BonusGameRequest& request);
    /// The five locks, from the bottom.
    PickValues getKeyBonusResultsForMyGarage();

    /// The outcomes of the next bonus games. The keys bonus takes its locks from `bonusGame1`.
    ForcedQueue<BonusGameOutcome>& forcedOutcomes() { return forcedOutcomes_; }

private:
    const BonusGameConfiguration& configuration_;
    Random& random_;
    ForcedQueue<BonusGameOutcome> forcedOutcomes_;
};

}  // namespace slots
