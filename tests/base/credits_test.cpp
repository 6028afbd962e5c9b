/*
 * Checks that credits stop at their limits instead of wrapping round, and that doubles are rounded
 * to the nearest credit.
 */
#include "base/credits.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace slots {
namespace {

TEST(Credits, SaturateInsteadOfOverflowing) {
    EXPECT_EQ(Credits::max() + 1, Credits::max());
    EXPECT_EQ(Credits::max() - -1, Credits::max());
    EXPECT_EQ(Credits::min() - 5, Credits::min());
    EXPECT_EQ(Credits::max() * 2, Credits::max());
    // A negative factor takes the greatest amount past the other end, so it stops at the minimum.
    EXPECT_EQ(Credits::max() * -2, Credits::min());
    EXPECT_EQ(Credits(7) * 6 - 2, 40);
}

TEST(Credits, RoundWhatDoublesMiss) {
    EXPECT_EQ(Credits::rounded(885499.9999999999), 885500);
    EXPECT_EQ(Credits::rounded(1e24), Credits::max());
    EXPECT_EQ(Credits::rounded(-1e24), Credits::min());
    // NaN has no nearest credit and becomes 0.
    EXPECT_EQ(Credits::rounded(std::nan("")), 0);
}

}  // namespace
}  // namespace slots
