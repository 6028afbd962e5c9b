/*
 * Plays video machines through their free spins and compares the labels on the screen with the
 * payouts and the booked balance. The first test follows one forced free spin stage by stage, the
 * second samples the pages that go by before the start button is enabled, and the parameterised
 * one adds up five whole runs per machine. Each opens its machine first, triggers the feature next
 * and reads the labels last.
 */
#include "tour/book_play.hpp"
#include "video_fixture.hpp"

namespace slots::tour::book_play {
namespace {

using testing::ElementsAre;
using BookTest = VideoMachineTest;

TEST_F(BookTest, TheSymbolExpandsAfterTheOrdinaryLinesAndOnlyThenReachesTheBalance) {
    open("steampunk");
    triggerEights(game());
    EXPECT_THAT(stages(),
                ElementsAre("enableGlassPane", "RUZAD_IZA_ZEROVIDIV_scatter_win", "freeSpinsStart"));
    force(game(), LINE_AND_EIGHTS);
    tapStart(game());
    EXPECT_NEAR(timeUntil([&] { return game().sees("chosenSymbol"); }), 4500, 3 * SLACK);
    const Credits before = game().user().balance;
    waitForReels(game());
    // The payout is copied, because the free spins run on and a later response would take its
    // place.
    const PayoutResult payout = machine().lastSpinResponse->payout;
    EXPECT_EQ(cell(1, 1).sequence().name, "08_solid");

    game().waitUntil([&] { return cell(2, 1).sequence().name == "02_bw"; });
    EXPECT_EQ(shown("winLabel"), payout.totalPayout);
    EXPECT_NEAR(timeUntil([&] { return cell(2, 5).sequence().name == "08_solid"; }), 2400, SLACK);
    EXPECT_EQ(cell(2, 2).sequence().name, "02_bw");
    EXPECT_EQ(shown("balanceLabel"), before);
    // An empty bonusPayout equals no number, so once this wait ends the value() below has
    // something to return.
    game().waitUntil([&] { return shown("winLabel") == payout.bonusPayout; });
    game().waitUntil(
        [&] { return shown("balanceLabel") == before + payout.totalPayout + payout.bonusPayout.value(); });
}

TEST_F(BookTest, TheBookShowsEveryOtherSymbolOnceBeforeItOffersStart) {
    open("ostrel_wynd");
    triggerEights(game());
    const auto book = std::dynamic_pointer_cast<stage::Sprite>(game().find("chosenSymbol"));
    std::string pages;
    game().waitUntil([&] {
        // A name is added only when it differs from the last one, so a page that stays for many
        // frames counts once: 3, 3, 5 gives "35". A symbol that came back later would add an extra
        // digit and fail the comparison.
        if (!pages.ends_with(book->sequence().name)) pages += book->sequence().name;
        return game().sees("startBtn") && isEnabled("startBtn");
    });
    EXPECT_EQ(pages.back(), '8');
    std::ranges::sort(pages);
    EXPECT_EQ(pages, "123456789");
}

class BookLongRun : public VideoMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(BookLongRun, FreeSpinsEndAndTheirWinsAddUpToTheBooking) {
    open(GetParam(), player(100000));
    for (int run = 1; run <= 5; ++run) {
        const Credits before = game().user().balance;
        spin(game(), BOOK_TRIGGER);
        Credits won = machine().lastSpinResponse->payout.totalPayout;
        tapStart(game());
        // The body comes before the check, because the last free spin stops with none left and its
        // win must still be added.
        do {
            waitForReels(game());
            const PayoutResult& payout = machine().lastSpinResponse->payout;
            won += payout.totalPayout + payout.bonusPayout.value_or(Credits{});
        } while (machine().state.freeSpinsLeft > 0);
        game().waitUntil([&] { return game().sees("backBtn") || machine().isIdle(); });
        if (game().sees("backBtn")) game().tap("backBtn");
        waitUntilIdle(game());
        game().wait(3s);
        // One stake covers the whole run: the free spins add their wins but take no bet.
        EXPECT_EQ(game().user().balance, before - machine().lastSpinParams.totalBet() + won);
        EXPECT_EQ(shown("balanceLabel"), game().user().balance);
    }
}

INSTANTIATE_TEST_SUITE_P(Books, BookLongRun, testing::ValuesIn(BOOK_MACHINES));

}  // namespace
}  // namespace slots::tour::book_play
