/*
 * Turns one probability list into five reels and draws grids from them. The constructor works out
 * the chances of each reel once; `getShuffleOutput` then draws from copies, so what a column
 * forbids on the way does not reach the next grid.
 */
#include "rules/video/shuffle_service.hpp"

#include <algorithm>
#include <stdexcept>

#include "rules/probability.hpp"

namespace slots::video {

ShuffleService::ShuffleService(std::span<const double> elementProbabilities, const DrawSettings& settings)
    : repeats_(settings.ignoreForbiddenElements) {
    checkSumOfProbabilities(elementProbabilities);
    const int symbols = static_cast<int>(elementProbabilities.size());
    if (symbols > MAX_SYMBOL_ID) throw std::invalid_argument("Too many symbols in a probability list");

    for (int index = 0; index < REELS; ++index) {
        Reel& reel = reels_[index];
        std::vector<double> list(elementProbabilities.begin(), elementProbabilities.end());
        if (const double weighting = settings.weightingForElementOnReel[index]; weighting > 0)
            list = redistributeProbabilities(list, settings.weightedElementPerReel[index], weighting);
        // The list starts with symbol 1 at index 0, while the reel is indexed by symbol id.
        std::ranges::copy(list, reel.probabilities.begin() + 1);
        reel.allowed = reel.probabilities;
        reel.ceiling = settings.maximumElementToReturnPerReel[index];

        for (const int symbol : settings.elementsToExcludePerReel[index]) reel.forbid(symbol);
        for (int symbol = reel.ceiling + 1; symbol <= symbols; ++symbol) reel.forbid(symbol);
    }
}

// A symbol forbidden twice is subtracted twice, at the ceiling symbol's expense. Machines' odds rest on that.
void ShuffleService::Reel::forbid(int symbol) {
    allowed[symbol] = 0;
    mass -= probabilities[symbol];
}

// With chances 0.5, 0.3 and 0.2 and ceiling 3, a draw of 0.6 passes only the first sum and gives
// symbol 2; 0.9 passes both sums and gives the ceiling. `>=` also lets a draw of 0 step over
// forbidden symbols at the start.
int ShuffleService::Reel::getRandomElement(Random& random) const {
    const double draw = std::max(mass, 0.0) * random.uniform();
    // Counting the sums passed is several times faster than stopping at the first one that is not.
    int symbol = 1;
    double sum = 0;
    for (int id = 1; id < ceiling; ++id) {
        sum += allowed[id];
        symbol += draw >= sum ? 1 : 0;
    }
    return symbol;
}

Matrix ShuffleService::getShuffleOutput(Random& random) const {
    Matrix matrix;
    for (int column = 1; column <= REELS; ++column) {
        Reel reel = reels_[column - 1];
        for (int row = 1; row <= ROWS; ++row) {
            const int symbol = reel.getRandomElement(random);
            matrix.setElement(symbol, row, column);
            // Without repeats, a symbol drawn is out for the rest of its column.
            if (!repeats_) reel.forbid(symbol);
        }
    }
    return matrix;
}

}  // namespace slots::video
