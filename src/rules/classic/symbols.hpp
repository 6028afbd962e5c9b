#pragma once

/// The roles of the symbols, the same on every classic machine. 4 to 9 are ordinary symbols in falling value.
namespace slots::classic {

inline constexpr int TOP_SYMBOL = 1;
inline constexpr int BONUS_SYMBOL = 2;
inline constexpr int WILD_SYMBOL = 3;
/// An ordinary symbol that is also collected on "my_garage".
inline constexpr int KEY_SYMBOL = 4;
inline constexpr int SCATTER_SYMBOL = 10;
inline constexpr int SYMBOL_COUNT = 10;

/// So many bonus symbols start the bonus game, and so many keys the keys bonus.
inline constexpr int SYMBOLS_FOR_BONUS = 3;

/// The machines with odds of their own.
inline constexpr int STRAWBERRIES_MACHINE = 6;
inline constexpr int MY_GARAGE_MACHINE = 15;

}  // namespace slots::classic
