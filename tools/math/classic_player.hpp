#pragma once

#include "content/application_data.hpp"
#include "content/classic_tables.hpp"
#include "math/simulation.hpp"
#include "rules/bonus/custom_garage_data.hpp"

namespace slots::math {

struct ClassicSetup {
    int machineNum = 0;
    bool kaldorMode = false;
    /// Plays the level's highest bet, which earns a save in three of the bonus games.
    bool maxBet = false;
};

/// What a player's rounds led to, apart from the line wins: the odds of the bonus games are tuned by it.
struct FeatureCounts {
    std::int64_t rounds = 0;
    std::int64_t bonusGames = 0;
    /// Those of "my_garage", and how many of them began with the super key in hand.
    std::int64_t keysBonuses = 0;
    std::int64_t keysBonusesWithSuperKey = 0;
    /// What the bonus games and keys bonuses paid.
    Credits wins{};
};

/// Plays a classic machine on all lines, without charms or boosts. `appData` must outlive it.
class ClassicPlayer : public SimulatedPlayer {
public:
    ClassicPlayer(const ApplicationData& appData, const ClassicTables& tables, const ClassicSetup& setup,
                  Random& random);

    Credits totalBet() const override { return amountOfLines_; }
    Round playRound() override;
    const FeatureCounts& counts() const { return counts_; }

private:
    /// Returns the free spins won.
    int playSpin(Round& round);
    Credits playBonusGame();
    Credits playKeysBonus();

    const ApplicationData& appData_;
    ClassicSetup setup_;
    Random& random_;
    int amountOfLines_;
    classic::ShuffleService shuffle_;
    classic::PayoutService payouts_;
    PayoutResult payout_;
    CustomGarageData garage_;
    FeatureCounts counts_;
};

}  // namespace slots::math
