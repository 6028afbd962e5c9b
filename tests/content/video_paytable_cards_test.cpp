/*
 * Checks the cards that paytableCards makes, first for a small machine written out here, then for
 * the video machines of the shipped catalogue. The first test turns the cards into short texts, so
 * that their order, counts and amounts are compared together.
 */
#include "content/video_paytable_cards.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/format_num.hpp"
#include "content/machine_catalogue.hpp"
#include "platform/disk_files.hpp"

namespace slots {
namespace {

std::vector<std::string> describe(const std::vector<PaytableCard>& cards) {
    std::vector<std::string> texts;
    for (const PaytableCard& card : cards) {
        texts.push_back(fmt::format("{}{}", card.isScatter ? "scatter " : "", card.symbols.front()));
        for (const auto& [count, amount] : card.pays)
            texts.back() += fmt::format(" {}:{}", count, formatNum(amount));
    }
    return texts;
}

TEST(PaytableCards, ShowOnlyWhatTheRulesPayRichestFirst) {
    // A payout's index is the count less one: {0, 2, 5, 20, 50} pays 50 for five.
    const video::VideoMachineParams machine{
        .payTable = {.entries = {{.number = 1, .payout = {0, 2, 5, 20, 50}},  // the pair is never paid
                                 {.number = 2, .payout = {0, 4, 10, 40, 90}, .minNumberRequired = 2},
                                 {.number = 3}},
                     .wilds = {4},
                     .scatters = {4},
                     .scatterPays = {0, 0, 2, 20, 200}},
        .wildMultiplier = 2,
        .symbolProbabilities = {0.25, 0.25, 0.25, 0.25}};
    // Symbol 2 leads because its 90 beats 50, and symbol 3 has no payout and so no card. Symbol 4,
    // both wild and scatter, shows just its scatter pays, last in spite of the 200.
    EXPECT_THAT(describe(paytableCards(machine)),
                testing::ElementsAre("2 5:90 4:40 3:10 2:4", "1 5:50 4:20 3:5", "scatter 4 5:200 4:20 3:2"));
}

TEST(PaytableCards, NoMachineShowsAPayForWildsThatDoNotPayAlone) {
    const MachineCatalogue machines(platform::defaultResourceFolder() / "data");
    for (const MachineParams* machine : machines.all()) {
        const video::PayTable& table = machine->spin.payTable;
        // Without runsNeedOwnSymbol a card for a wild is allowed.
        if (!machine->isVideo() || !table.runsNeedOwnSymbol) continue;
        for (const PaytableCard& card : paytableCards(machine->spin))
            EXPECT_TRUE(card.isScatter || !table.wilds.contains(card.symbols.front())) << machine->id;
    }
}

}  // namespace
}  // namespace slots
