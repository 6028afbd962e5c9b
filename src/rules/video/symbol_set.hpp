/*
 * Keeps a set of symbol ids in one integer, so that a membership test or a union takes a few bit
 * operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace slots::video {

// Also sizes the chance arrays of the reels, which are indexed by id.
inline constexpr int MAX_SYMBOL_ID = 15;

/// Some of the symbol ids 1 to `MAX_SYMBOL_ID`.
class SymbolSet {
public:
    constexpr SymbolSet() = default;
    constexpr SymbolSet(std::initializer_list<int> symbols) {
        for (const int symbol : symbols) add(symbol);
    }

    // Id n is bit n, so 3 and 5 give 0b101000. The id must be within the range above.
    constexpr void add(int symbol) { bits_ |= 1U << symbol; }
    // The bound is tested first because a shift by 32 or more is undefined.
    constexpr bool contains(int symbol) const {
        return symbol <= MAX_SYMBOL_ID && (bits_ >> symbol & 1U) != 0;
    }
    constexpr bool empty() const { return bits_ == 0; }

    /// The ids, ascending.
    std::vector<int> list() const {
        std::vector<int> symbols;
        for (int symbol = 1; symbol <= MAX_SYMBOL_ID; ++symbol)
            if (contains(symbol)) symbols.push_back(symbol);
        return symbols;
    }

    friend constexpr SymbolSet operator|(SymbolSet a, SymbolSet b) {
        a.bits_ |= b.bits_;
        return a;
    }
    constexpr bool operator==(const SymbolSet&) const = default;

private:
    std::uint32_t bits_ = 0;
};

}  // namespace slots::video
