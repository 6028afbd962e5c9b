#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/matrix.hpp"
#include "rules/video/symbol_set.hpp"

namespace slots::video {

/// An amount for each of the counts 1 to 5 (of cells in a run, or of scatters).
using ByCount = std::array<int, REELS>;

/// The entry for `count`; 0 for a count that the table does not cover.
constexpr int forCount(const ByCount& table, int count) {
    return count >= 1 && count <= REELS ? table[count - 1] : 0;
}

struct PayEntry {
    int number = 0;
    /// In bets per line, by the length of the run from reel 1.
    ByCount payout{};
    bool canBeReplacedByWild = true;
    int minNumberRequired = 3;
    /// On a wild: its own multiplier, in place of the machine's. The highest in a run applies.
    std::optional<int> wildMultiplier{};
};

/// What a video machine pays. The rule families differ only in these values.
struct PayTable {
    /// In ascending id, which is the order in which they are tried: the first keeps a tie.
    std::vector<PayEntry> entries{};
    SymbolSet wilds{};
    /// Further wilds, on free spins only.
    SymbolSet freeSpinWilds{};
    /// Counted together, anywhere on the grid.
    SymbolSet scatters{};
    /// In total bets.
    ByCount scatterPays{};
    /// Five of it on line 1 win the jackpot; no wild stands in.
    int jackpotSymbol = 0;

    /// A run of wilds alone wins nothing.
    bool runsNeedOwnSymbol = false;
    /// Whether the machine's wild multiplier also applies on free spins.
    bool wildMultipliesOnFreeSpins = true;
    /// More than five scatters count as five, instead of winning nothing.
    bool clampScatterCount = false;

    const PayEntry* findEntry(int symbol) const {
        for (const PayEntry& entry : entries)
            if (entry.number == symbol) return &entry;
        return nullptr;
    }
};

}  // namespace slots::video
