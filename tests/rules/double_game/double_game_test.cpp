/*
 * Covers the double game from the deck to the money. The card tests empty a deck and take cards by
 * value; the service tests draw many user cards against a dealer card and look at which values
 * come and how often. The Gamble test then follows a balance through won deals and a final loss.
 * Card values run from 2 to 14, with 15 for the joker, which has no suit in its text.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/random.hpp"
#include "rules/double_game/cards.hpp"
#include "rules/double_game/double_game_service.hpp"
#include "rules/double_game/gamble.hpp"

namespace slots {
namespace {

TEST(Cards, ADeckDealsEveryCardOnceAndTwoJokers) {
    Random random(1);
    Deck deck = getNewShuffledDeckWithJokers(random);
    EXPECT_NE(deck, getNewShuffledDeckWithJokers(random));
    // A multiset keeps duplicates, so a card dealt twice would show in the counts. The total is 13
    // values * 4 suits + 2 jokers = 54.
    std::multiset<std::string> dealt;
    while (const auto card = getAndRemoveFirstCardFromDeck(deck)) dealt.insert(card->text());
    EXPECT_EQ(dealt.size(), 54U);
    EXPECT_EQ(dealt.count("15"), 2U);
    for (int value = 2; value <= 14; ++value) {
        for (const char suit : {'s', 'h', 'd', 'c'}) EXPECT_EQ(dealt.count(std::to_string(value) + suit), 1U);
    }
}

TEST(Cards, GivesTheTopmostCardOfAValueUntilThereIsNone) {
    Deck deck{{12, Suit::spades}, {2, Suit::hearts}, {2, Suit::clubs}};
    std::vector<std::string> log;
    const auto take = [&] {
        return getAndRemoveRandomCardForValueFromDeck(2, deck,
                                                      [&](const auto& line) { log.push_back(line); });
    };
    // Cards leave in deck order, hearts before clubs. The third call finds no 2, returns nothing
    // and logs the deck that remains.
    EXPECT_EQ(take()->text(), "2h");
    EXPECT_EQ(take()->text(), "2c");
    EXPECT_FALSE(take());
    EXPECT_THAT(
        log, testing::ElementsAre("CARDS: ERROR - no cards for value [2] are in the deck!", "DECK = 12s "));
}

TEST(DoubleGameService, GivesEveryCardOfTheDrawnOutcomeAndNeverOneThatDoesNotExist) {
    constexpr std::array<double, 3> HIGHER{1, 0, 0};
    constexpr std::array<double, 3> EQUAL{0, 1, 0};
    constexpr std::array<double, 3> LOWER{0, 0, 1};
    // Nothing lies above 15 or below 2, so at these two ends a higher or lower outcome gives the
    // dealer's own value instead of a card outside the range.
    const std::tuple<std::array<double, 3>, int, std::set<int>> cases[] = {{HIGHER, 12, {13, 14, 15}},
                                                                           {HIGHER, 15, {15}},
                                                                           {EQUAL, 7, {7}},
                                                                           {LOWER, 5, {2, 3, 4}},
                                                                           {LOWER, 2, {2}}};
    Random random(1);
    for (const auto& [chances, dealer, expected] : cases) {
        DoubleGameProbabilities table{};
        // Rows start at dealer value 2. The other rows stay at zero, so the result hangs on this
        // one.
        table.at(dealer - 2) = chances;
        std::set<int> seen;
        for (int deal = 0; deal < 100; ++deal)
            seen.insert(DoubleGameService(table).getUserCardValue(random, dealer));
        EXPECT_EQ(seen, expected);
    }
}

TEST(KaldorDoubleGameService, FavoursTheDealerAndDealsNoJoker) {
    constexpr int DEALS = 100'000;
    const KaldorDoubleGameService odds;
    Random random(1);
    std::map<GambleOutcome, double> share;
    std::set<int> values;
    for (int deal = 0; deal < DEALS; ++deal) {
        const int dealer = odds.getDealerCardValue(random);
        const int user = odds.getUserCardValue(random, dealer);
        // Both cards go into one set, whose smallest and largest values then show that neither
        // side was dealt a 15.
        values.insert({dealer, user});
        share[compareCards(user, dealer)] += 1.0 / DEALS;
    }
    // With 100,000 deals the standard error is about 0.0012, so the tolerance leaves roughly four
    // of them. The remaining share, about 0.75, is lost to the dealer.
    EXPECT_NEAR(share[GambleOutcome::won], 0.1827, 0.005);
    EXPECT_NEAR(share[GambleOutcome::draw], 0.0627, 0.005);
    EXPECT_EQ(*values.begin(), 2);
    EXPECT_EQ(*values.rbegin(), 14);
}

TEST(Gamble, BooksEachDoublingAndALossCostsExactlyTheSpinsWin) {
    // The balance before the spin, and the deals won before the loss. At 70 the current win, and with it the
    // balance, has reached the limit; near it, the balance stops first.
    const std::pair<Credits, int> cases[] = {
        {1000, 0}, {1000, 1}, {1000, 3}, {1000, 70}, {Credits::max() - 40, 1}, {Credits::max() - 40, 3}};
    for (const auto& [beforeTheSpin, wins] : cases) {
        Gamble gamble(30);
        Credits balance = beforeTheSpin + 30;
        // win returns the amount to book. From 1000, the spin makes 1030 and one won deal 1060,
        // with a current win of 60.
        for (int deal = 0; deal < wins; ++deal) balance += gamble.win(balance);
        EXPECT_EQ(balance, std::min(beforeTheSpin + gamble.currentWin(), Credits::max())) << wins;
        // Near the limit the loss must take back what was really booked. From max - 40 the balance
        // stops at max after one won deal, so losing costs 40, although the current win is 60.
        EXPECT_EQ(balance + gamble.lose(), beforeTheSpin) << wins;
        EXPECT_EQ(gamble.currentWin(), 0);
    }
    Gamble huge(30);
    // A balance of 0 on each call leaves the current win's own limit as the one that can be
    // reached.
    for (int deal = 0; deal < 70; ++deal) static_cast<void>(huge.win(0));
    EXPECT_EQ(huge.currentWin(), Credits::max());
}

}  // namespace
}  // namespace slots
