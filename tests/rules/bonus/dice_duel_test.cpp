/*
 * Draws 1000 duels for a win and 1000 for a loss and compares the set of dice pairs seen with all
 * 15 that fit, so a missing pair fails just as a wrong pair or a tie does.
 */
#include "rules/bonus/dice_duel.hpp"

#include <set>
#include <utility>

#include <gtest/gtest.h>

namespace slots {
namespace {

TEST(DiceDuel, ShowsEveryPairThatFitsTheResultAndNoOther) {
    Random random(1);
    for (const bool won : {true, false}) {
        std::set<std::pair<int, int>> fitting;
        for (int user = 1; user <= 6; ++user)
            for (int dealer = 1; dealer <= 6; ++dealer)
                if (won ? user > dealer : user < dealer) fitting.emplace(user, dealer);

        std::set<std::pair<int, int>> shown;
        for (int turn = 0; turn < 1000; ++turn) {
            const DiceDuel duel = fitDiceDuel(won, random);
            shown.emplace(duel.userBrickValue, duel.dealerBrickValue);
        }
        EXPECT_EQ(shown, fitting);
    }
}

}  // namespace
}  // namespace slots
