#include "rules/classic/payout_service.hpp"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "rules/classic/symbols.hpp"

namespace slots::classic {

int PayEntry::payoutForRunOf(int length) const {
    return payout.at(std::ranges::find(RUN_PATTERNS, ReelSet::run(1, length)) - RUN_PATTERNS.begin());
}

std::optional<LinePayout> getPayoutForLineAndElement(const LineSymbols& line, const PayEntry& entry) {
    const int substitute = entry.canBeReplacedByWild ? WILD_SYMBOL : entry.number;
    unsigned matching = 0;
    for (int reel = 0; reel < REELS; ++reel)
        matching |= (unsigned{line[reel] == entry.number} | unsigned{line[reel] == substitute}) << reel;

    for (std::size_t pattern = 0; pattern < RUN_PATTERNS.size(); ++pattern) {
        const ReelSet run = RUN_PATTERNS[pattern];
        if ((matching & run.bits()) == run.bits())
            return LinePayout{.symbol = entry.number, .payout = entry.payout[pattern], .elements = run};
    }
    return std::nullopt;
}

PayoutService::PayoutService(PayTable table, std::span<const PayLine> lines)
    : table_(std::move(table)), lines_(lines.begin(), lines.end()) {
    if (lines.empty() || lines.size() > MAX_LINES)
        throw std::invalid_argument("a classic machine has 1 to 64 lines");
    for (std::size_t line = 0; line < lines.size(); ++line)
        for (int reel = 0; reel < REELS; ++reel)
            linesThroughCell_[reel].at(lines[line][reel] - 1) |= LineSet{1} << line;
}

std::optional<LinePayout> PayoutService::getPayoutForLine(const LineSymbols& line) const {
    // Every paying run crosses the middle reel.
    const int middle = line[REELS / 2];
    std::optional<LinePayout> best;
    for (const PayEntry& entry : table_) {
        if (middle != entry.number && middle != WILD_SYMBOL) continue;
        const std::optional<LinePayout> win = getPayoutForLineAndElement(line, entry);
        if (win && (!best || win->payout > best->payout)) best = win;
    }
    return best;
}

// Most lines lose, so they are sifted all at once, one bit each, before any is looked at alone.
PayoutService::LineSet PayoutService::linesWithARun(const Matrix& matrix) const {
    std::array<std::array<LineSet, REELS>, SYMBOL_COUNT + 1> showing{};
    for (int reel = 0; reel < REELS; ++reel)
        for (int row = 0; row < ROWS; ++row)
            showing.at(matrix.getElement(row + 1, reel + 1))[reel] |= linesThroughCell_[reel][row];

    LineSet winners = 0;
    for (const PayEntry& entry : table_) {
        const auto& own = showing[entry.number];
        const auto& substitute = entry.canBeReplacedByWild ? showing[WILD_SYMBOL] : own;
        const auto on = [&](int reel) { return own[reel - 1] | substitute[reel - 1]; };
        winners |= on(3) & ((on(1) & on(2)) | (on(4) & on(5)));
    }
    return winners;
}

void PayoutService::evaluate(const Matrix& matrix, int amountOfLines, PayoutResult& result) const {
    if (amountOfLines < 1 || amountOfLines > std::ssize(lines_))
        throw std::out_of_range("amountOfLines must be from 1 to the number of lines");

    result.clear();
    const LineSet played = ~LineSet{0} >> (MAX_LINES - amountOfLines);
    for (LineSet winners = linesWithARun(matrix) & played; winners != 0; winners &= winners - 1) {
        const int index = std::countr_zero(winners);
        const LineSymbols symbols = symbolsOnLine(matrix, lines_[index]);
        LinePayout& win = result.payouts.emplace_back(getPayoutForLine(symbols).value());
        win.lineDetails = {.elements = symbols, .number = index + 1};
        result.totalPayout += win.payout;
    }
    result.bonusSymbols = matrix.getAmountOfElements(BONUS_SYMBOL);
    result.scatterSymbols = matrix.getAmountOfElements(SCATTER_SYMBOL);
    result.jackpot = std::ranges::count(symbolsOnLine(matrix, lines_.front()), TOP_SYMBOL) == REELS;
}

PayoutResult PayoutService::getPayoutForMatrixAndAmountOfLines(const Matrix& matrix,
                                                               int amountOfLines) const {
    PayoutResult result;
    evaluate(matrix, amountOfLines, result);
    return result;
}

}  // namespace slots::classic
