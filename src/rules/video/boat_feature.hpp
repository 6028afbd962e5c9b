#pragma once

#include <vector>

#include "base/random.hpp"
#include "rules/video/feature_reports.hpp"

namespace slots::video {

struct ForcedDraws;

/// Boats that sail one reel per free spin as wilds, and chests that pay while a boat is afloat.
class BoatFeature {
public:
    static constexpr int CHEST = 7;
    static constexpr int COMPASS = 9;
    static constexpr int WILD = 10;
    static constexpr int LAUNCHER = 11;
    static constexpr int HARBOUR = 12;
    /// What a compass becomes on free spins; it sinks a boat on its cell.
    static constexpr int MONSTER = 13;

    static constexpr int FREE_SPINS_PER_PAIR = 10;
    static constexpr int LOWEST_CHEST_MULTIPLIER = 2;
    static constexpr int HIGHEST_CHEST_MULTIPLIER = 50;

    BoatFeature(Random& random, ForcedDraws& forced) : random_(random), forced_(forced) {}

    /// Moves, sinks and launches the boats on the grid as shown, and opens its chests.
    BoatSpin play(const Matrix& matrix, bool freeSpin, Credits totalBet);
    /// The grid as it pays, with a wild under every boat that sailed onto it and was not sunk.
    static Matrix handleSpinMatrixWilds(Matrix matrix, const BoatSpin& spin);
    void endOfFreeSpins() { sailors_.clear(); }

private:
    void sail(const Matrix& matrix, BoatSpin& spin);
    void launch(const Matrix& matrix, BoatSpin& spin);
    void openChests(const Matrix& matrix, Credits totalBet, BoatSpin& spin);

    Random& random_;
    ForcedDraws& forced_;
    /// The boats on the reels.
    std::vector<Sailor> sailors_;
    int launchedSoFar_ = 0;
};

}  // namespace slots::video
