/*
 * Works out by formula, without playing a game, what each bonus game pays on average. The
 * percentage tables are first reduced to a mean per step, and each game's function then weighs
 * those means by the chance of getting that far. The pick game takes its failure chances from the
 * configuration, while the others use fixed thresholds, so that only the tables move them.
 */
#include "math/bonus_values.hpp"

#include "rules/bonus/bonus_draw.hpp"
#include "rules/bonus/garage_rounds.hpp"

namespace slots::math {
namespace {

double goesOn(const std::array<int, BONUS_STEPS>& thresholds, int step, int passingRolls) {
    return (passingRolls - thresholds.at(step)) / static_cast<double>(HIGHEST_ROLL + 1);
}

double garageGoesOn(int step) {
    return goesOn(GARAGE_THRESHOLDS, step, HIGHEST_ROLL);
}

}  // namespace

StepValues stepValues(const BonusGameConfiguration& configuration) {
    StepValues steps;
    for (std::size_t step = 0; step < BONUS_STEPS; ++step) {
        const std::vector<double>& percents =
            configuration.probabilityOfPayoutInPercentsDependingOnPayout.at(step);
        for (std::size_t entry = 0; entry < percents.size(); ++entry) {
            const int coefficient = static_cast<int>(entry) + 1;
            // Entry 0 stands for a win of 1, so 10 percent at entry 2 adds 0.1 * 3 = 0.3 to the
            // mean.
            const double share = percents[entry] / 100 * coefficient;
            steps.mean.at(step) += share;
            if (toolForValue(coefficient)) steps.tools.at(step) += share;
        }
    }
    return steps;
}

double pickGameValue(const BonusGameConfiguration& configuration, const StepValues& steps,
                     const BonusMachineConfiguration& machine, bool gainedUsingMaxBet) {
    // What the game is worth from a step on, worked back from the super bonus: without a save in hand, and
    // with one, which after a failure goes on as the game without.
    double withoutSave = (1 - configuration.probabilityOfFailureForGame2) * configuration.bonusGame2Winnings;
    double withSave = withoutSave;
    // A game of fewer picks leaves out the first steps, not the last: with four picks of five,
    // step 0 is not counted.
    for (int step = BONUS_STEPS - 1; step >= BONUS_STEPS - machine.amountOfElementsInGame1; --step) {
        const double fails = configuration.probabilityOfFailureForGame1DependingOnStep.at(step);
        const double pick = steps.mean.at(step);
        // Comes before withoutSave is overwritten, as a failure here goes on with the next step's
        // value. With 10 for both, a pick of 5 and a failure chance of 0.2, withSave becomes 0.8 *
        // 15 + 0.2 * 10 = 14 and withoutSave 0.8 * 15 = 12.
        withSave = (1 - fails) * (pick + withSave) + fails * withoutSave;
        withoutSave = (1 - fails) * (pick + withoutSave);
    }
    return gainedUsingMaxBet && machine.oneMoreSaveIfGainedUsingMaxPossibleBet ? withSave : withoutSave;
}

double singleSceneGameValue(const StepValues& steps) {
    double reached = 1;
    double value = 0;
    for (int step = 0; step < BONUS_STEPS; ++step) {
        reached *= goesOn(SINGLE_SCENE_THRESHOLDS, step, HIGHEST_ROLL + 1);
        value += reached * steps.mean.at(step);
    }
    return value;
}

double boxesValue(const StepValues& steps) {
    double reached = 1;
    double value = 0;
    for (int step = 0; step < BONUS_STEPS; ++step) {
        reached *= garageGoesOn(step);
        value += reached * (steps.mean.at(step) + steps.tools.at(step));
    }
    return value;
}

double keysValue(const StepValues& steps, double superKeyShare) {
    constexpr int LAST = BONUS_STEPS - 1;
    double reached = 1;
    double value = 0;
    for (int step = 0; step < LAST; ++step) {
        reached *= garageGoesOn(step);
        value += reached * steps.mean.at(step);
    }
    // The super key opens the last lock whatever it holds, and the lock's own prize is not paid.
    const double lastLock = garageGoesOn(LAST) * (steps.mean.at(LAST) + KeysRound::ALL_LOCKS_COEFFICIENT);
    // Here reached stops short of the last lock, whose own chance is already inside lastLock and
    // does not apply to the super key.
    return value +
           reached * (superKeyShare * KeysRound::ALL_LOCKS_COEFFICIENT + (1 - superKeyShare) * lastLock);
}

}  // namespace slots::math
