#include "rules/classic/shuffle_service.hpp"

#include <utility>

namespace slots::classic {
namespace {

constexpr int KEY_REPLACEMENT = 8;

}  // namespace

int symbolAt(const SymbolProbabilities& chances, double draw) {
    // Counting instead of leaving the loop early spares a branch that no processor can predict.
    int symbol = 1;
    double sum = 0;
    for (int passed = 0; passed < SYMBOL_COUNT - 1; ++passed) {
        sum += chances[passed];
        symbol += static_cast<int>(draw >= sum);
    }
    while (symbol > 1 && chances[symbol - 1] <= 0) --symbol;
    return symbol;
}

Matrix ShuffleService::getShuffleOutput(Random& random) const {
    Matrix matrix;
    for (int reel = 1; reel <= REELS; ++reel) {
        SymbolProbabilities remaining = probabilities_;
        double rest = 1;
        for (int row = 1; row <= ROWS; ++row) {
            const int symbol = symbolAt(remaining, rest * random.uniform());
            rest -= std::exchange(remaining[symbol - 1], 0);
            matrix.setElement(symbol, row, reel);
        }
    }
    if (machineNum_ == MY_GARAGE_MACHINE && matrix.getAmountOfElements(BONUS_SYMBOL) >= SYMBOLS_FOR_BONUS &&
        matrix.getAmountOfElements(KEY_SYMBOL) >= SYMBOLS_FOR_BONUS)
        matrix.replaceAllElementsBy(KEY_SYMBOL, KEY_REPLACEMENT);
    return matrix;
}

}  // namespace slots::classic
