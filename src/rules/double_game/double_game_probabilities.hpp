#pragma once

#include <array>

namespace slots {

/// For each of the dealer's values from 2 to 15: the chances that the player's card is higher, equal and
/// lower.
using DoubleGameProbabilities = std::array<std::array<double, 3>, 14>;

}  // namespace slots
