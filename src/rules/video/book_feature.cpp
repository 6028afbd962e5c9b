/*
 * Halves the chosen symbol's chance for the free spins and counts a spin's wins by kind.
 */
#include "rules/video/book_feature.hpp"

#include "rules/probability.hpp"

namespace slots::video {

std::vector<double> adjustsymbolProbabilities(std::span<const double> probabilities, int chosenElement) {
    if (probabilities.empty()) return {};
    // Chances 0.4 and 0.6 with the first chosen become 0.2 and 0.8.
    return redistributeProbabilities(probabilities, chosenElement, -probabilities[chosenElement - 1] / 2);
}

BookSpin reportBookSpin(int chosenElement, const PayoutResult& payout) {
    BookSpin spin{.chosenElement = chosenElement};
    for (const LinePayout& win : payout.payouts) {
        ++(win.expanded ? spin.specialPayouts : spin.standardPayouts);
        // With several expanded wins, the last one sets the reels reported.
        if (win.expanded) spin.expandedReels = win.elements;
    }
    return spin;
}

}  // namespace slots::video
