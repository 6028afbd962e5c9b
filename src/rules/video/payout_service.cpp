/*
 * Pays a grid by one pay table: runs on the lines from reel 1, then scatters, the jackpot and, if
 * one is given, the expanded symbol. The constructor turns the table into bit masks, one set for
 * paid spins and one for free spins. Each line is sifted by a few look-ups in them, and only the
 * entries that survive have their run measured. Wild multipliers are applied after the best run is
 * chosen, so they do not influence which run wins.
 */
#include "rules/video/payout_service.hpp"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "rules/video/expanding_symbol.hpp"

namespace slots::video {

// `table_` is declared first and so is ready when `makeMatcher` reads it for the two matchers.
// Entry n owns bit n of a 16-bit mask, so a table can hold 16 entries at the most.
PayoutService::PayoutService(PayTable table, std::span<const PayLine> linesConfiguration)
    : table_(std::move(table)),
      lines_(linesConfiguration.begin(), linesConfiguration.end()),
      paid_(makeMatcher(table_.wilds)),
      free_(makeMatcher(table_.wilds | table_.freeSpinWilds)) {
    for (std::size_t index = 0; index < table_.entries.size(); ++index) {
        const int shortest = table_.entries[index].minNumberRequired;
        if (shortest <= 1) payFromOne_ |= 1U << index;
        if (shortest <= 2) payFromTwo_ |= 1U << index;
    }
}

// With wild 1 and symbol 5 as entry 2, bit 2 is set for cell 5 and also for cell 1, unless the
// entry refuses wilds. `at` throws for an entry number that no cell can hold.
PayoutService::Matcher PayoutService::makeMatcher(SymbolSet wilds) const {
    Matcher matcher{.wilds = wilds};
    for (std::size_t index = 0; index < table_.entries.size(); ++index) {
        const PayEntry& entry = table_.entries[index];
        matcher.continues.at(entry.number) |= 1U << index;
        if (!entry.canBeReplacedByWild) continue;
        for (const int wild : wilds.list()) matcher.continues[wild] |= 1U << index;
    }
    return matcher;
}

void PayoutService::getPayoutForMatrixAndAmountOfLines(const Matrix& matrix, const PayoutTerms& terms,
                                                       PayoutResult& result) const {
    if (terms.amountOfLines < 1 || terms.amountOfLines > std::ssize(lines_))
        throw std::invalid_argument("The machine has no such number of lines");
    const auto played = std::span(lines_).first(terms.amountOfLines);
    const Matcher& matcher = terms.freeSpin ? free_ : paid_;

    result.clear();
    for (int number = 1; number <= terms.amountOfLines; ++number) {
        const LineSymbols line = symbolsOnLine(matrix, played[number - 1]);
        if (findCandidates(line, matcher) == 0) continue;
        std::optional<LinePayout> win = getPayoutForLine(line, terms.freeSpin);
        if (!win) continue;
        // Must come before `wildMultiplierOf`, which reads the run's symbols from here.
        win->lineDetails = {.elements = line, .number = number};
        // Only the total carries the multiplier; the listed win keeps its plain table amount.
        result.totalPayout += Credits(win->payout) * wildMultiplierOf(*win, terms);
        result.payouts.push_back(*win);
    }
    addScatters(matrix, terms.amountOfLines, result);
    // Compares the raw symbols of the first line, so a wild spoils the jackpot.
    result.jackpot = std::ranges::count(symbolsOnLine(matrix, played[0]), table_.jackpotSymbol) == REELS;

    if (!terms.specialElement) return;
    const PayEntry* special = table_.findEntry(*terms.specialElement);
    if (!special) throw std::invalid_argument("The special element is not in the pay table");
    addExpandedWins(matrix, *special, played, result);
}

// Most lines lose, and three look-ups tell so without trying any entry.
PayoutService::Entries PayoutService::findCandidates(const LineSymbols& line, const Matcher& matcher) const {
    // Each mask keeps the entries whose run is unbroken up to that cell. An entry that needs four
    // or five cells passes on `three` and may still fail when its run is measured.
    const Entries one = matcher.continues[line[0]];
    const Entries two = one & matcher.continues[line[1]];
    const Entries three = two & matcher.continues[line[2]];
    return (one & payFromOne_) | (two & payFromTwo_) | three;
}

std::optional<LinePayout> PayoutService::getPayoutForLine(const LineSymbols& line, bool freeSpin) const {
    const Matcher& matcher = freeSpin ? free_ : paid_;
    std::optional<LinePayout> best;
    // `left &= left - 1` clears the lowest set bit, so candidates 0b10100 try entry 2 and then
    // entry 4.
    for (Entries left = findCandidates(line, matcher); left != 0; left &= left - 1) {
        const PayEntry& entry = table_.entries[std::countr_zero(left)];
        const std::optional<LinePayout> candidate = getPayoutForLineAndElement(line, entry, matcher.wilds);
        // The strict comparison leaves a tie with the earlier entry and drops a run whose table
        // amount is 0.
        if (candidate && candidate->payout > (best ? best->payout : 0)) best = candidate;
    }
    return best;
}

std::optional<LinePayout> PayoutService::getPayoutForLineAndElement(const LineSymbols& line,
                                                                    const PayEntry& entry,
                                                                    SymbolSet wilds) const {
    int length = 0;
    bool wildUsed = false;
    bool holdsOwnSymbol = false;
    for (const int symbol : line) {
        const bool standsIn = entry.canBeReplacedByWild && wilds.contains(symbol);
        if (!standsIn && symbol != entry.number) break;
        wildUsed |= standsIn;
        holdsOwnSymbol |= symbol == entry.number;
        ++length;
    }
    if (length < entry.minNumberRequired || (table_.runsNeedOwnSymbol && !holdsOwnSymbol))
        return std::nullopt;
    return LinePayout{.symbol = entry.number,
                      .payout = forCount(entry.payout, length),
                      .elements = ReelSet::run(1, length),
                      .wildUsed = wildUsed};
}

int PayoutService::wildMultiplierOf(const LinePayout& win, const PayoutTerms& terms) const {
    if (!win.wildUsed) return 1;
    const auto run = std::span(win.lineDetails.elements).first(win.elements.size());
    std::optional<int> highestOwn;
    // An empty optional compares below every value, so the first multiplier found replaces it. A
    // wild's own multiplier applies on free spins too, whatever `wildMultipliesOnFreeSpins` says.
    for (const PayEntry& entry : table_.entries)
        if (entry.wildMultiplier && std::ranges::count(run, entry.number) > 0)
            highestOwn = std::max(highestOwn, entry.wildMultiplier);
    if (highestOwn) return *highestOwn;
    return terms.freeSpin && !table_.wildMultipliesOnFreeSpins ? 1 : terms.wildMultiplier;
}

void PayoutService::addScatters(const Matrix& matrix, int amountOfLines, PayoutResult& result) const {
    int count = 0;
    for (const int symbol : matrix.getAsOneDimensionTable())
        count += table_.scatters.contains(symbol) ? 1 : 0;
    // Six scatters become 5 with the clamp; without it they stay 6, for which `forCount` gives 0.
    result.scatterSymbols = table_.clampScatterCount ? std::min(count, REELS) : count;
    // The table is in total bets and `totalPayout` in bets per line, hence the factor: 2 total
    // bets on 20 lines add 40.
    result.totalPayout += Credits(forCount(table_.scatterPays, result.scatterSymbols)) * amountOfLines;
}

}  // namespace slots::video
