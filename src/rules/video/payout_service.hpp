#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "rules/payout_result.hpp"
#include "rules/video/pay_table.hpp"

namespace slots::video {

struct PayoutTerms {
    int amountOfLines = 1;
    int wildMultiplier = 1;
    bool freeSpin = false;
    /// The symbol that expands on the free spins of a book machine.
    std::optional<int> specialElement{};
};

/// Evaluates grids by one pay table.
class PayoutService {
public:
    PayoutService(PayTable table, std::span<const PayLine> linesConfiguration);

    /// Refills `result`: `totalPayout` in bets per line, `bonusPayout` (only with a special element) in total
    /// bets. Throws `std::invalid_argument` for a number of lines that the configuration does not have.
    void getPayoutForMatrixAndAmountOfLines(const Matrix& matrix, const PayoutTerms& terms,
                                            PayoutResult& result) const;

    /// The best run from reel 1 by table amount, before any wild multiplier; without `lineDetails`.
    std::optional<LinePayout> getPayoutForLine(const LineSymbols& line, bool freeSpin) const;

private:
    /// Bit n stands for entry n of the table.
    using Entries = std::uint16_t;

    /// The table as one kind of spin sees it.
    struct Matcher {
        SymbolSet wilds;
        /// By the content of a cell: the entries whose run it continues.
        std::array<Entries, std::numeric_limits<Matrix::Cells::value_type>::max() + 1> continues{};
    };

    Matcher makeMatcher(SymbolSet wilds) const;
    Entries findCandidates(const LineSymbols& line, const Matcher& matcher) const;
    std::optional<LinePayout> getPayoutForLineAndElement(const LineSymbols& line, const PayEntry& entry,
                                                         SymbolSet wilds) const;
    int wildMultiplierOf(const LinePayout& win, const PayoutTerms& terms) const;
    void addScatters(const Matrix& matrix, int amountOfLines, PayoutResult& result) const;

    PayTable table_;
    std::vector<PayLine> lines_;
    Matcher paid_;
    Matcher free_;
    Entries payFromOne_ = 0;
    Entries payFromTwo_ = 0;
};

}  // namespace slots::video
