/*
 * Plays a classic machine spin by spin with random draws and adds up what it wins. A round is one
 * paid spin with all the free spins that follow from it; each spin is evaluated into payout_,
 * which then decides on the bonus game and the free spins. The garage lives as long as the player,
 * so its state carries over from one bonus to the next, and the counts keep the bonus wins apart
 * from the line wins.
 */
#include "math/classic_player.hpp"

#include <utility>

#include "rules/bonus/bonus_draw.hpp"
#include "rules/bonus/garage_rounds.hpp"
#include "rules/bonus/strawberries.hpp"

namespace slots::math {
namespace {

using namespace classic;

Credits winOf(const PickRound& picks, Credits totalBet) {
    return BonusGameResult{.arrayOfCoefficients = picks.arrayOfCoefficients(), .totalBet = totalBet}.win();
}

PickRound playPicks(BonusGameOutcome outcome) {
    PickRound game(std::move(outcome.bonusGame1));
    while (!game.over()) game.take();
    if (game.lost()) return game;

    // The super bonus is handed the coefficients won so far, so the one round returned stands for
    // the whole game.
    PickRound superBonus = PickRound::superBonus(std::move(outcome.bonusGame2), game.arrayOfCoefficients());
    superBonus.take();
    return superBonus;
}

PickRound playBoxes(PickValues values, CustomGarageData& garage) {
    BoxesRound game(std::move(values), garage);
    while (game.openBox()) game.payCompletedTool();
    return game.picks();
}

}  // namespace

ClassicPlayer::ClassicPlayer(const ApplicationData& appData, const ClassicTables& tables,
                             const ClassicSetup& setup, Random& random)
    : appData_(appData),
      setup_(setup),
      random_(random),
      amountOfLines_(appData.maxLinesPerLevel.back()),
      shuffle_(setup.machineNum, ProbabilityService(tables.symbolProbabilities, setup.kaldorMode)
                                     .getElementProbabilities(setup.machineNum, std::nullopt)),
      payouts_(tables.payTable, appData.lines) {}

Round ClassicPlayer::playRound() {
    Round round;
    ++counts_.rounds;
    // Free spins can win more free spins. If the paid spin wins 10 and one of those wins 5 more,
    // the loop runs 16 times, yet counts as one round.
    for (int spinsLeft = 1; spinsLeft > 0; --spinsLeft) spinsLeft += playSpin(round);
    return round;
}

int ClassicPlayer::playSpin(Round& round) {
    const Matrix matrix = shuffle_.getShuffleOutput(random_);
    payouts_.evaluate(matrix, amountOfLines_, payout_);
    round.win += payout_.totalPayout;

    if (payout_.bonusSymbols >= SYMBOLS_FOR_BONUS) {
        const Credits win = playBonusGame();
        round.win += win;
        round.feature = true;
        ++counts_.bonusGames;
        // Only bonus wins go in here, not line wins: measureRates takes them off the total to find
        // the base return.
        counts_.wins += win;
    }
    if (setup_.machineNum == MY_GARAGE_MACHINE) {
        const int keys = matrix.getAmountOfElements(KEY_SYMBOL);
        if (keys == CustomGarageData::SYMBOLS_FOR_KEY) garage_.addKey();
        if (keys >= SYMBOLS_FOR_BONUS) {
            ++counts_.keysBonuses;
            // Looked up after addKey, so that a key completed by this very spin counts, and before
            // the bonus is played, which can use the super key.
            if (garage_.hasSuperKey()) ++counts_.keysBonusesWithSuperKey;
            const Credits win = playKeysBonus();
            round.win += win;
            round.feature = true;
            counts_.wins += win;
        }
    }
    // Playing the bonuses leaves payout_ alone, so the scatters are still those of this spin.
    const int freeSpins = appData_.amountOfFreeSpinsForScatterSymbols.forScatters(payout_.scatterSymbols);
    if (freeSpins > 0) round.feature = true;
    return freeSpins;
}

Credits ClassicPlayer::playBonusGame() {
    const BonusGameConfiguration& configuration = appData_.bonusGameConfiguration;
    const BonusGameRequest request{.machineNum = setup_.machineNum,
                                   .totalBet = totalBet(),
                                   .gainedUsingMaxBet = setup_.maxBet,
                                   .bonusSymbols = payout_.bonusSymbols};
    BonusGameOutcome outcome = drawBonusGame(configuration, request, random_);
    switch (configuration.machines.at(setup_.machineNum).specialBonus) {
        case SpecialBonus::Strawberries:
            return strawberries::resultOf(outcome.strawberriesSpins, totalBet()).win();
        case SpecialBonus::MyGarage:
            return winOf(playBoxes(std::move(outcome.bonusGame1), garage_), totalBet());
        default: return winOf(playPicks(std::move(outcome)), totalBet());
    }
}

// This player keeps the super key for the last lock, which is the hardest to open.
Credits ClassicPlayer::playKeysBonus() {
    // keysValue assumes this same way of playing, so a change to when the super key is used must
    // be made in both.
    KeysRound game(drawKeysBonus(appData_.bonusGameConfiguration, random_), garage_);
    while (!game.picks().over()) {
        if (game.picks().picksMade() == BONUS_STEPS - 1 && game.canUseSuperKey())
            game.useSuperKey();
        else
            game.openLock();
    }
    return winOf(game.picks(), totalBet());
}

}  // namespace slots::math
