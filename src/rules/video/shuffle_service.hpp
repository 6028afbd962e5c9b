#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/random.hpp"
#include "rules/matrix.hpp"
#include "rules/video/symbol_set.hpp"

namespace slots::video {

/// How the five reels depart from a machine's probability list.
struct DrawSettings {
    std::array<std::vector<int>, REELS> elementsToExcludePerReel{};
    /// The highest id of each reel, which also takes whatever chance the others leave.
    std::array<int, REELS> maximumElementToReturnPerReel{};
    /// Added to the probability of the reel's weighted element, where above 0.
    std::array<double, REELS> weightingForElementOnReel{};
    std::array<int, REELS> weightedElementPerReel{};
    /// A reel may show a symbol more than once.
    bool ignoreForbiddenElements = false;
};

/// Draws grids from one probability list, reel by reel and top to bottom.
class ShuffleService {
public:
    /// Throws `std::invalid_argument` when the list does not sum to 1.
    ShuffleService(std::span<const double> elementProbabilities, const DrawSettings& settings);

    Matrix getShuffleOutput(Random& random) const;

private:
    /// By symbol id.
    using Chances = std::array<double, MAX_SYMBOL_ID + 1>;

    struct Reel {
        Chances probabilities{};
        /// The same with 0 for every forbidden symbol.
        Chances allowed{};
        double mass = 1;
        int ceiling = 0;

        void forbid(int symbol);
        int getRandomElement(Random& random) const;
    };

    std::array<Reel, REELS> reels_{};
    bool repeats_;
};

}  // namespace slots::video
