/*
 * Checks the choice of lines and bet for a balance; the expected pair holds the number of lines
 * and the bet's index, from 0.
 */
#include "rules/max_bet.hpp"

#include <gtest/gtest.h>

namespace slots {
namespace {

TEST(MaxBet, IsTheLargestStakeThatFitsAndPrefersMoreLines) {
    struct Case {
        Credits balance;
        int maxLines;
        std::vector<Credits> bets;
        std::optional<MaxBet> expected;
    };
    // With 37, 18 lines at 2 stake 36 and beat 7 lines at 5, which stake 35.
    const std::vector<Case> cases{
        {37, 20, {1, 2, 5}, MaxBet{18, 1}},
        {20, 10, {1, 2}, MaxBet{10, 1}},
        {10, 10, {1, 2}, MaxBet{10, 0}},
        {999, 20, {10, 50, 100}, MaxBet{19, 1}},
        {1000, 20, {10, 50, 100}, MaxBet{20, 1}},
        {1, 9, {1, 2}, std::nullopt},
        {4, 9, {5, 10}, std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(findMaxBet(each.balance, each.maxLines, each.bets), each.expected) << each.balance;
}

}  // namespace
}  // namespace slots
