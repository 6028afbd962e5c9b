#pragma once

#include <array>

namespace slots {

enum class Suit { clubs, hearts, diamonds, spades };
enum class SuitColor { red, black };

inline constexpr std::array SUITS{Suit::clubs, Suit::hearts, Suit::diamonds, Suit::spades};

constexpr SuitColor colorOf(Suit suit) {
    return suit == Suit::hearts || suit == Suit::diamonds ? SuitColor::red : SuitColor::black;
}

/// The last cards turned in the red-or-black gamble, the newest first.
using CardHistory = std::array<Suit, 5>;

}  // namespace slots
