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

/// Plays a classic machine on all lines, without charms or boosts. `appData` must outlive it.
class ClassicPlayer : public SimulatedPlayer {
public:
    ClassicPlayer(const ApplicationData& appData, const ClassicTables& tables, const ClassicSetup& setup,
                  Random& random);

    Credits totalBet() const override { return amountOfLines_; }
    Round playRound() override;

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
};

}  // namespace slots::math
