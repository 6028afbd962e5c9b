/*
 * Checks that a seed fixes the numbers drawn and that a range is drawn evenly.
 */
#include "base/random.hpp"

#include <map>

#include <gtest/gtest.h>

namespace slots {
namespace {

TEST(Random, RepeatsItselfForOneSeedOnly) {
    EXPECT_EQ(Random(7).uniform(), Random(7).uniform());
    EXPECT_NE(Random(7).uniform(), Random(8).uniform());
}

TEST(Random, CoversARangeEvenlyWithBothEnds) {
    Random random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 50000; ++i) ++counts[random.between(-2, 2)];
    EXPECT_EQ(counts.size(), 5);
    // 50000 draws over five values make 10000 each; 400 is over four standard deviations, and the
    // fixed seed keeps the result the same.
    for (int value = -2; value <= 2; ++value) EXPECT_NEAR(counts[value], 10000, 400) << value;
}

}  // namespace
}  // namespace slots
