#pragma once

#include <array>

#include "base/random.hpp"
#include "rules/classic/symbols.hpp"
#include "rules/matrix.hpp"

namespace slots::classic {

/// The chances of symbols 1 to 10.
using SymbolProbabilities = std::array<double, SYMBOL_COUNT>;

/// Draws the grids of one machine from one table.
class ShuffleService {
public:
    ShuffleService(int machineNum, const SymbolProbabilities& probabilities)
        : machineNum_(machineNum), probabilities_(probabilities) {}

    /// No symbol is drawn twice on a reel. On "my_garage", a grid that starts the bonus game never starts the
    /// keys bonus as well.
    Matrix getShuffleOutput(Random& random) const;

private:
    int machineNum_;
    SymbolProbabilities probabilities_;
};

/// The symbol whose share of `chances` holds `draw`. A symbol without a chance is never the answer, not even
/// when rounding carries the draw past the end.
int symbolAt(const SymbolProbabilities& chances, double draw);

}  // namespace slots::classic
