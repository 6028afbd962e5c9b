/*
 * Checks how amounts become text: grouping, rounding, prefixes and masks, for doubles and for
 * whole credits.
 */
#include "base/format_num.hpp"

#include <gtest/gtest.h>

namespace slots {
namespace {

TEST(FormatNum, GroupsRoundsAndDecorates) {
    struct Case {
        double amount;
        NumberStyle style;
        const char* text;
    };
    // Halves round away from zero, so -2.5 gives -3. An amount that rounds to zero loses its sign,
    // as -0.2 does. A mask sets the least number of digits and cuts none off.
    for (const auto& [amount, style, text] : std::initializer_list<Case>{
             {0, {}, "0"},
             {999, {}, "999"},
             {999.5, {}, "1,000"},
             {1234567.891, {.decimals = 2}, "1,234,567.89"},
             {0.05, {.decimals = 2}, "0.05"},
             {0.999, {.decimals = 2}, "1.00"},
             {-1500, {.prefix = "$"}, "-$1,500"},
             {-1500, {.negativePrefix = "()"}, "(1,500)"},
             {-0.2, {}, "0"},
             {-2.5, {}, "-3"},
             {-0.125, {.decimals = 2}, "-0.13"},
             {42, {.mask = "0,000"}, "0,042"},
             {123456, {.mask = "000"}, "123,456"},
         }) {
        EXPECT_EQ(formatNum(amount, style), text);
    }
}

TEST(FormatNum, KeepsEveryDigitOfLargeCredits) {
    // A double cannot hold this number and would end in 808, so credits must not pass through one.
    EXPECT_EQ(formatNum(Credits::max()), "9,223,372,036,854,775,807");
    EXPECT_EQ(formatNum(-100000, {.decimals = 1}), "-100,000.0");
}

}  // namespace
}  // namespace slots
