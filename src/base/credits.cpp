/*
 * Rounds doubles to credits and prints credits; the limits are tested first because `llround`
 * gives no specified result beyond its range.
 */
#include "base/credits.hpp"

#include <cmath>
#include <ostream>

namespace slots {

Credits Credits::rounded(double amount) {
    if (std::isnan(amount)) return 0;
    if (amount >= max().toDouble()) return max();
    if (amount <= min().toDouble()) return min();
    return std::llround(amount);
}

std::ostream& operator<<(std::ostream& out, Credits credits) {
    return out << credits.value();
}

}  // namespace slots
