#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "rules/payout_result.hpp"

namespace slots::classic {

/// The runs that pay, longest first: from the left or from the right, never from the middle.
inline constexpr std::array RUN_PATTERNS{ReelSet::run(1, 5), ReelSet::run(1, 4), ReelSet::run(2, 5),
                                         ReelSet::run(1, 3), ReelSet::run(3, 5)};

struct PayEntry {
    int number = 0;
    /// In bets per line, for each of the `RUN_PATTERNS`.
    std::array<int, RUN_PATTERNS.size()> payout{};
    bool canBeReplacedByWild = false;

    /// What a run of 3, 4 or 5 from the left pays, as the paytable shows it.
    int payoutForRunOf(int length) const;
};

using PayTable = std::vector<PayEntry>;

/// The longest run of one entry on a line, without line details.
std::optional<LinePayout> getPayoutForLineAndElement(const LineSymbols& line, const PayEntry& entry);

/// The pay rules of all classic machines.
class PayoutService {
public:
    static constexpr int MAX_LINES = 64;

    /// Throws `std::invalid_argument` unless there are 1 to `MAX_LINES` lines.
    PayoutService(PayTable table, std::span<const PayLine> lines);

    /// The best win on a line, without line details. Of equal wins, the entry that comes first in the table.
    std::optional<LinePayout> getPayoutForLine(const LineSymbols& line) const;

    /// Throws `std::out_of_range` unless `amountOfLines` is from 1 to the number of lines.
    PayoutResult getPayoutForMatrixAndAmountOfLines(const Matrix& matrix, int amountOfLines) const;
    /// The same into a result that the caller keeps from spin to spin.
    void evaluate(const Matrix& matrix, int amountOfLines, PayoutResult& result) const;

private:
    /// Bit 0 is line 1.
    using LineSet = std::uint64_t;

    LineSet linesWithARun(const Matrix& matrix) const;

    PayTable table_;
    std::vector<PayLine> lines_;
    std::array<std::array<LineSet, ROWS>, REELS> linesThroughCell_{};
};

}  // namespace slots::classic
