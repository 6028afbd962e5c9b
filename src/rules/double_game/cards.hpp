#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/double_game/suit.hpp"

namespace slots {

class Random;

inline constexpr int LOWEST_CARD = 2;
/// The highest value; the ace is 14.
inline constexpr int JOKER = 15;

struct Card {
    int value = JOKER;
    std::optional<Suit> suit;  ///< a joker has none

    /// As the art names it: "2s", "10h", "15".
    std::string text() const;
    bool operator==(const Card&) const = default;
};

/// The top card first.
using Deck = std::vector<Card>;

/// 52 cards and two jokers.
Deck getNewShuffledDeckWithJokers(Random& random);
std::optional<Card> getAndRemoveFirstCardFromDeck(Deck& deck);
/// The topmost card of that value. When there is none, `logError` gets the lines that say so.
std::optional<Card> getAndRemoveRandomCardForValueFromDeck(
    int value, Deck& deck, const std::function<void(const std::string&)>& logError);

}  // namespace slots
