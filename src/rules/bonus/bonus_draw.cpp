/*
 * Draws the whole course of a bonus game in advance, as lists of pick values or spins.
 * `drawBonusGame` looks up the machine and chooses one of three pick games or the strawberries
 * spins. The results depend on the order of calls to `random`, so moving a draw changes what a
 * given sequence yields. Lucky requests get fixed lists in the special pick games and cannot fail
 * in the general one.
 */
#include "rules/bonus/bonus_draw.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/bonus/strawberries.hpp"
#include "rules/probability.hpp"

namespace slots {
namespace {

int roll(Random& random) {
    return random.between(0, HIGHEST_ROLL);
}

/// `step` counts from 0.
int drawPayout(const BonusGameConfiguration& configuration, int step, Random& random) {
    return getRandomDiscreteValueInputInPercents(
        random, configuration.probabilityOfPayoutInPercentsDependingOnPayout.at(step));
}

// With the first threshold of 20, a roll of 20 loses and 21 wins. A loss draws no payout.
int drawGaragePick(const BonusGameConfiguration& configuration, int step, Random& random) {
    return roll(random) > GARAGE_THRESHOLDS.at(step) ? drawPayout(configuration, step, random) : LOST_PICK;
}

BonusGameOutcome drawGeneralGame(const BonusGameConfiguration& configuration,
                                 const BonusMachineConfiguration& machine, const BonusGameRequest& request,
                                 Random& random) {
    // The number is drawn before `lucky` is looked at, so a lucky request uses up a draw here too.
    const auto fails = [&](double chance) { return random.uniform() < chance && !request.lucky; };
    bool hasSave = request.gainedUsingMaxBet && machine.oneMoreSaveIfGainedUsingMaxPossibleBet;

    BonusGameOutcome outcome;
    // A game of 3 picks runs steps 2, 3 and 4, so a shorter game keeps the odds of the last steps.
    for (int step = BONUS_STEPS - machine.amountOfElementsInGame1; step < BONUS_STEPS; ++step) {
        if (!fails(configuration.probabilityOfFailureForGame1DependingOnStep.at(step))) {
            outcome.bonusGame1.push_back(drawPayout(configuration, step, random));
        } else if (std::exchange(hasSave, false)) {
            outcome.bonusGame1.push_back(SAVED_PICK);
        } else {
            outcome.bonusGame1.push_back(LOST_PICK);
            // Leaves `bonusGame2` empty, which tells "not reached" from a super bonus that was
            // played and lost, stored as 0.
            return outcome;
        }
    }
    outcome.bonusGame2.push_back(
        fails(configuration.probabilityOfFailureForGame2) ? 0 : configuration.bonusGame2Winnings);
    return outcome;
}

PickValues getBoxBonusResultsForMyGarage(const BonusGameConfiguration& configuration, Random& random) {
    PickValues values;
    for (int step = 0; step < BONUS_STEPS; ++step) {
        values.push_back(drawGaragePick(configuration, step, random));
        // The loss stays as the last value. Five wins in a row end the list without one.
        if (values.back() == LOST_PICK) break;
    }
    return values;
}

/// The value drawn last is revealed first, and the game always ends on a loss.
PickValues drawSingleSceneGame(const BonusGameConfiguration& configuration, Random& random) {
    PickValues values;
    // The bound is tested first, because `at(BONUS_STEPS)` would throw. A roll equal to the
    // threshold wins here.
    for (int step = 0; step < BONUS_STEPS && roll(random) >= SINGLE_SCENE_THRESHOLDS.at(step); ++step)
        values.push_back(drawPayout(configuration, step, random));
    // Draws of 2, 4 and 7 are shown as 7, 4, 2 and then the loss.
    std::ranges::reverse(values);
    values.push_back(LOST_PICK);
    return values;
}

}  // namespace

BonusGameOutcome drawBonusGame(const BonusGameConfiguration& configuration, const BonusGameRequest& request,
                               Random& random) {
    const auto entry = configuration.machines.find(request.machineNum);
    // Checked before anything is drawn, so a request that throws leaves `random` untouched.
    if (entry == configuration.machines.end())
        throw std::out_of_range("bonusGameConfiguration has no machine_" +
                                std::to_string(request.machineNum));

    const BonusMachineConfiguration& machine = entry->second;
    switch (machine.specialBonus) {
        case SpecialBonus::Strawberries:
            return {.strawberriesSpins = strawberries::getBonusGameResultsForStrawberries(
                        machine.strawberries, request, random)};
        case SpecialBonus::MyGarage:
            // No `LOST_PICK` at the end here, as in a garage game won at all five steps; the two
            // single-scene lists below need one.
            if (request.lucky) return {.bonusGame1 = {23, 18, 13, 15, 6}};
            return {.bonusGame1 = getBoxBonusResultsForMyGarage(configuration, random)};
        case SpecialBonus::YummyFruits:
            if (request.lucky) return {.bonusGame1 = {23, 18, 13, 15, 6, 3, 1, LOST_PICK}};
            return {.bonusGame1 = drawSingleSceneGame(configuration, random)};
        case SpecialBonus::Brazil2014:
            if (request.lucky) return {.bonusGame1 = {23, 18, 13, 15, 6, LOST_PICK}};
            return {.bonusGame1 = drawSingleSceneGame(configuration, random)};
        case SpecialBonus::None: break;
    }
    return drawGeneralGame(configuration, machine, request, random);
}

PickValues drawKeysBonus(const BonusGameConfiguration& configuration, Random& random) {
    PickValues values;
    // Unlike the garage's box game this goes on after a loss, so there are exactly five values,
    // one for each lock.
    for (int step = 0; step < BONUS_STEPS; ++step)
        values.push_back(drawGaragePick(configuration, step, random));
    return values;
}

}  // namespace slots
