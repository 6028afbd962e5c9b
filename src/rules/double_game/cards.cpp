#include "rules/double_game/cards.hpp"

#include <algorithm>

#include "base/random.hpp"

namespace slots {
namespace {

// One pass favours some orders, since every swap may pick any card; two are even enough for suits and
// decoration.
constexpr int SHUFFLE_PASSES = 2;

Card takeOut(Deck& deck, Deck::iterator place) {
    const Card card = *place;
    deck.erase(place);
    return card;
}

}  // namespace

std::string Card::text() const {
    constexpr std::array<char, SUITS.size()> LETTERS{'c', 'h', 'd', 's'};
    std::string text = std::to_string(value);
    if (suit) text += LETTERS[static_cast<std::size_t>(*suit)];
    return text;
}

Deck getNewShuffledDeckWithJokers(Random& random) {
    Deck deck;
    for (int value = LOWEST_CARD; value < JOKER; ++value) {
        for (const Suit suit : {Suit::spades, Suit::hearts, Suit::diamonds, Suit::clubs})
            deck.push_back({value, suit});
    }
    deck.insert(deck.end(), 2, Card{JOKER, std::nullopt});

    const int last = static_cast<int>(deck.size()) - 1;
    for (int pass = 0; pass < SHUFFLE_PASSES; ++pass) {
        for (Card& card : deck) std::swap(card, deck[static_cast<std::size_t>(random.between(0, last))]);
    }
    return deck;
}

std::optional<Card> getAndRemoveFirstCardFromDeck(Deck& deck) {
    if (deck.empty()) return std::nullopt;
    return takeOut(deck, deck.begin());
}

std::optional<Card> getAndRemoveRandomCardForValueFromDeck(
    int value, Deck& deck, const std::function<void(const std::string&)>& logError) {
    const auto found = std::ranges::find(deck, value, &Card::value);
    if (found != deck.end()) return takeOut(deck, found);

    logError("CARDS: ERROR - no cards for value [" + std::to_string(value) + "] are in the deck!");
    std::string printout = "DECK = ";
    for (const Card& card : deck) printout += card.text() + ' ';
    logError(printout);
    return std::nullopt;
}

}  // namespace slots
