#pragma once

#include <span>
#include <vector>

#include "rules/video/feature_reports.hpp"

namespace slots::video {

/// The free spins' probability list with the chosen symbol half as likely. An empty list stays empty.
std::vector<double> adjustsymbolProbabilities(std::span<const double> probabilities, int chosenElement);

/// Sorts the wins of `payout` into ordinary and expanded ones.
BookSpin reportBookSpin(int chosenElement, const PayoutResult& payout);

}  // namespace slots::video
