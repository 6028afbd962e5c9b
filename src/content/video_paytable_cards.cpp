/*
 * Finds out what a video machine's symbols pay by putting runs of them before the pay rules,
 * instead of copying the pay table. Each candidate card gets a grid of its own, and cards that
 * never pay are dropped. Ordinary symbols are sorted by their best pay before the scatter is
 * added.
 */
#include "content/video_paytable_cards.hpp"

#include <algorithm>
#include <functional>

#include "rules/video/payout_service.hpp"

namespace slots {

std::vector<PaytableCard> paytableCards(const video::VideoMachineParams& machine) {
    constexpr std::array<PayLine, 1> TOP_ROW{{{1, 1, 1, 1, 1}}};
    const video::PayTable& table = machine.payTable;
    const video::PayoutService rules(table, TOP_ROW);

    std::vector<PaytableCard> cards;
    const auto add = [&](PaytableCard card) {
        // The others come only by substitution.
        std::erase_if(card.symbols,
                      [&](int symbol) { return symbol > std::ssize(machine.symbolProbabilities); });
        if (card.symbols.empty()) return;
        Matrix grid;
        PayoutResult result;
        // The grid is kept from round to round, so each one lengthens the run from reel 1 by one
        // symbol.
        for (int count = 1; count <= REELS; ++count) {
            // Scatters lie off the line, since some are wild too.
            grid.setElement(card.symbols.front(), card.isScatter ? ROWS : 1, count);
            rules.getPayoutForMatrixAndAmountOfLines(grid, {.wildMultiplier = machine.wildMultiplier},
                                                     result);
            // Inserting in front puts the longest run first, where the sort below looks for the
            // top pay.
            if (result.totalPayout > 0) card.pays.insert(card.pays.begin(), {count, result.totalPayout});
        }
        if (!card.pays.empty()) cards.push_back(std::move(card));
    };

    for (const video::PayEntry& entry : table.entries)
        if (!table.scatters.contains(entry.number)) add({{entry.number}});
    // Equal top pays put the higher id first: symbols 3 and 7 at the same amount come out as 7, 3.
    std::ranges::stable_sort(cards, std::greater{}, [](const PaytableCard& card) {
        return std::pair(card.pays.front().amount, card.symbols.front());
    });
    // This must follow the sort, or the scatter would not stay last.
    add({table.scatters.list(), true});
    return cards;
}

}  // namespace slots
