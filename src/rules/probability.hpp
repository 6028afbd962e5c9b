#pragma once

#include <span>
#include <vector>

#include "base/random.hpp"

namespace slots {

/// The first position (from 1) at which the running sum of `chances` reaches `draw`. Entries without a chance
/// are never chosen; when the list sums to less than `draw`, the last entry with a chance is.
int discreteValueAt(std::span<const double> chances, double draw);

/// A position (from 1) drawn from a list that sums to 1.
inline int getRandomDiscreteValue(Random& random, std::span<const double> probabilities) {
    return discreteValueAt(probabilities, random.uniform());
}

/// The position (from 1) of the entry that takes `draw` when each entry in turn takes a draw below its chance
/// and passes the rest on, so a draw equal to a running sum belongs to the next entry. Entries without a
/// chance are never chosen; when the list leaves something over, the last entry with a chance is.
int elementAt(std::span<const double> chances, double draw);

/// How the features pick from a list that sums to 1: the expanding symbol, the dragons' bonus index and a
/// free spin's multiplier.
inline int getRandomElement(Random& random, std::span<const double> probabilities) {
    return elementAt(probabilities, random.uniform());
}

/// A position (from 1) drawn from a list that sums to 100.
inline int getRandomDiscreteValueInputInPercents(Random& random, std::span<const double> percents) {
    return discreteValueAt(percents, 100 * random.uniform());
}

/// Throws `std::invalid_argument` unless the list sums to 1.
void checkSumOfProbabilities(std::span<const double> probabilities);

/// A copy in which entry `element` (from 1) has moved by `delta`, staying within 0 to 1, and the others have
/// made room in proportion. Both lists must pass `checkSumOfProbabilities`.
std::vector<double> redistributeProbabilities(std::span<const double> probabilities, int element,
                                              double delta);

}  // namespace slots
