#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/credits.hpp"
#include "rules/pay_line.hpp"

namespace slots {

/// Some of the five reels, counted from 1.
class ReelSet {
public:
    constexpr ReelSet() = default;
    /// The reels `first` to `last`, both included.
    static constexpr ReelSet run(int first, int last) { return fromBits((1U << last) - (1U << (first - 1))); }
    /// Bit 0 is reel 1.
    static constexpr ReelSet fromBits(unsigned bits) {
        ReelSet reels;
        reels.bits_ = static_cast<std::uint8_t>(bits);
        return reels;
    }

    constexpr unsigned bits() const { return bits_; }
    constexpr void add(int reel) { *this = fromBits(bits() | run(reel, reel).bits()); }
    constexpr bool contains(int reel) const { return (bits() & run(reel, reel).bits()) != 0; }
    constexpr int size() const { return std::popcount(bits_); }

    /// The reel numbers, ascending.
    std::vector<int> list() const {
        std::vector<int> reels;
        for (int reel = 1; reel <= REELS; ++reel)
            if (contains(reel)) reels.push_back(reel);
        return reels;
    }

    constexpr bool operator==(const ReelSet&) const = default;

private:
    std::uint8_t bits_ = 0;
};

struct LineDetails {
    LineSymbols elements{};
    int number = 0;

    bool operator==(const LineDetails&) const = default;
};

/// One winning line.
struct LinePayout {
    int symbol = 0;
    /// In bets per line, before any wild multiplier. It is never scaled to credits.
    int payout = 0;
    /// The reels that take part in the win.
    ReelSet elements{};
    /// Video machines: a wild stood in within the run.
    bool wildUsed = false;
    /// Book machines: a win of the expanded symbol, whose reels need not be neighbours.
    bool expanded = false;
    LineDetails lineDetails{};

    bool operator==(const LinePayout&) const = default;
};

/// What a grid pays. Evaluators can refill one that the caller keeps, so that a simulation never allocates.
struct PayoutResult {
    /// In ascending line number; the wins of an expanded symbol follow the ordinary ones.
    std::vector<LinePayout> payouts{};
    /// In bets per line from an evaluator; in credits in a `SpinResponse`.
    Credits totalPayout{};
    int scatterSymbols = 0;
    /// Classic machines only.
    int bonusSymbols = 0;
    bool jackpot = false;
    /// Book and dragon machines: in total bets from an evaluator; in credits in a `SpinResponse`.
    std::optional<Credits> bonusPayout{};

    /// Back to "nothing won", keeping the list's memory.
    void clear() {
        payouts.clear();
        totalPayout = 0;
        scatterSymbols = bonusSymbols = 0;
        jackpot = false;
        bonusPayout.reset();
    }

    bool operator==(const PayoutResult&) const = default;
};

}  // namespace slots
