/*
 * Maps a uniform draw to a position in a list of chances, and reshapes such lists while their sum
 * stays 1. The two pickers differ in which entry gets a draw that lands on a boundary, so they are
 * not interchangeable. Reshaping checks the sum before and after its arithmetic.
 */
#include "rules/probability.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace slots {

int discreteValueAt(std::span<const double> chances, double draw) {
    int position = 0;
    // Stays 1 when the list is empty or no entry has a chance.
    int lastWithChance = 1;
    double sum = 0;
    for (const double chance : chances) {
        ++position;
        if (chance <= 0) continue;
        sum += chance;
        // With chances 0.2, 0 and 0.8, a draw of 0.2 stops here at position 1, while `elementAt`
        // gives 3.
        if (sum >= draw) return position;
        lastWithChance = position;
    }
    return lastWithChance;
}

int elementAt(std::span<const double> chances, double draw) {
    int position = 0;
    int lastWithChance = 1;
    for (const double chance : chances) {
        ++position;
        if (chance <= 0) continue;
        if (draw < chance) return position;
        draw -= chance;
        lastWithChance = position;
    }
    return lastWithChance;
}

void checkSumOfProbabilities(std::span<const double> probabilities) {
    constexpr double TOLERANCE = 1e-10;
    const double sum = std::accumulate(probabilities.begin(), probabilities.end(), 0.0);
    if (std::abs(sum - 1) <= TOLERANCE) return;

    std::ostringstream message;
    message.precision(14);
    message << "ERROR: PROBABILITY_SERVICE - Sum of probabilities is not equal to 1, it is " << sum
            << "\nERROR: PROBABILITY_SERVICE - Sum of probabilities is not equal to 1. Probabilities are =";
    for (const double probability : probabilities) message << ' ' << probability;
    throw std::invalid_argument(message.str());
}

std::vector<double> redistributeProbabilities(std::span<const double> probabilities, int element,
                                              double delta) {
    checkSumOfProbabilities(probabilities);
    std::vector<double> result(probabilities.begin(), probabilities.end());
    const double before = result.at(element - 1);
    const double rest = 1 - before;
    const double change = std::clamp(delta, -before, rest);
    // Also avoids dividing by a rest of 0 when the entry is already 1 and the delta is positive.
    if (change == 0) return result;

    // Moving the first of 0.5, 0.3 and 0.2 by -0.25 raises the others to 0.45 and 0.3. The chosen
    // entry is altered here too, so it must be set afterwards.
    for (double& probability : result) probability -= change * probability / rest;
    result[element - 1] = before + change;
    checkSumOfProbabilities(result);
    return result;
}

}  // namespace slots
