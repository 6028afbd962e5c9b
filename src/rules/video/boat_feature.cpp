/*
 * Plays one spin of the boats: those already out sail first, then new ones launch, then chests
 * pay. The list of boats afloat lives on between spins, while the report collects what happened in
 * this one. The paying grid is built from that report, so `play` has to run first.
 */
#include "rules/video/boat_feature.hpp"

#include "rules/video/forced_draws.hpp"

namespace slots::video {

BoatSpin BoatFeature::play(const Matrix& matrix, bool freeSpin, Credits totalBet) {
    const int launchers = matrix.getAmountOfElements(LAUNCHER);
    BoatSpin spin{.pair = launchers > 0 && matrix.getAmountOfElements(HARBOUR) > 0};
    if (!freeSpin && !spin.pair) return spin;

    sail(matrix, spin);
    // Launching after sailing keeps a new boat from moving on the spin that brings it.
    if (spin.pair || launchers == 1) launch(matrix, spin);
    if (!sailors_.empty() || launchers > 0) openChests(matrix, totalBet, spin);
    return spin;
}

Matrix BoatFeature::handleSpinMatrixWilds(Matrix matrix, const BoatSpin& spin) {
    // `moved` still lists boats that sailed past the last reel or were sunk, so both are skipped
    // here.
    for (const Sailor& boat : spin.moved)
        if (boat.myColumn <= REELS && matrix.getElement(boat.myRow, boat.myColumn) != MONSTER)
            matrix.setElement(WILD, boat.myRow, boat.myColumn);
    return matrix;
}

void BoatFeature::sail(const Matrix& matrix, BoatSpin& spin) {
    // The report's list is still empty, so the swap also empties `sailors_`, which is then
    // refilled with the boats that survive.
    spin.moved.swap(sailors_);
    for (Sailor& boat : spin.moved) {
        if (++boat.myColumn > REELS) continue;
        const bool sinks = matrix.getElement(boat.myRow, boat.myColumn) == MONSTER;
        (sinks ? spin.sunk : sailors_).push_back(boat);
    }
}

void BoatFeature::launch(const Matrix& matrix, BoatSpin& spin) {
    for (int column = 1; column <= REELS; ++column)
        for (int row = 1; row <= ROWS; ++row) {
            if (matrix.getElement(row, column) != LAUNCHER) continue;
            spin.launched.push_back({.id = ++launchedSoFar_, .myRow = row});
            sailors_.push_back(spin.launched.back());
        }
}

// The n-th multiplier drawn goes to the n-th chest shown, whichever row that chest is on.
void BoatFeature::openChests(const Matrix& matrix, Credits totalBet, BoatSpin& spin) {
    for (int column = 1; column <= REELS; ++column)
        for (int row = 1; row <= ROWS; ++row) {
            if (matrix.getElement(row, column) != CHEST) continue;
            const int multiplier = forced_.chestMultiplier.takeOr(
                [this] { return random_.between(LOWEST_CHEST_MULTIPLIER, HIGHEST_CHEST_MULTIPLIER); });
            spin.chests.push_back({.row = row, .column = column, .multiplier = multiplier});
            // Chests add up: a total bet of 20 with multipliers 3 and 10 pays 260.
            spin.chestPay += totalBet * multiplier;
        }
}

}  // namespace slots::video
