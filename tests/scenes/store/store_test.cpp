/*
 * Checks the store from its price catalogue up to the taps on its overlay. The catalogue is tested
 * directly on the data folder, the overlay by buying rows and by touching the edges of their
 * bands, and the discounts both through their service and through the banner shown after a launch.
 * Amounts are read from the labels and from the user record, since one purchase changes the
 * balance, the status and thereby the amounts on offer next.
 */
#include "scenes/routes/store.hpp"

#include <gmock/gmock.h>

#include "base/layout.hpp"
#include "services/shared_state.hpp"
#include "services/store/store_discount_service.hpp"
#include "services/store/store_service.hpp"
#include "tour/harness.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots::tour {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Dereferences the node without waiting for it, so the counter has to be on screen already.
std::string textOf(Harness& game, const char* counter) {
    return dynamic_cast<BitmapCounterWidget&>(*game.find(counter)).text();
}

void openStore(Harness& game) {
    game.tap("storeBtn");
    game.waitForOverlay(STORE_OVERLAY.name);
}

// The order is fixed by the screens: the row is picked first, then the purchase sheet is answered,
// then the message of success. The short wait lets the overlay settle before its labels are read.
void buyRow(Harness& game, const char* row) {
    game.tap(row);
    game.tap("buyNowBtn");
    game.answerAlert("Buy");
    game.answerAlert("OK");
    game.wait(400ms);
}

Launch afterSpins(int spins) {
    return {.save = [spins](UserRecord& user) { user.totalSpins = spins; }};
}

TEST(StoreCatalogue, TheLevelFactorFollowsItsCurveAndAmountsAreWhole) {
    const auto data = platform::defaultResourceFolder() / "data";
    const StoreService catalogue(data, false);
    // The samples fit a curve that gets steeper: 0.1 a level from 1 to 29, 0.2 from 30 to 70, 0.3
    // from 70 to 100 and 1 from 100 to 109. Level 29 gives 1 + 28 * 0.1 = 3.8.
    for (const auto& [level, factor] :
         {std::pair{1, 1.0}, {29, 3.8}, {30, 4}, {70, 12}, {71, 12.3}, {100, 21}, {109, 30}}) {
        EXPECT_DOUBLE_EQ(catalogue.calculateCreditsModifier(level), factor) << level;
    }
    // Far up, 330 levels add 1,650, which is 5 a level.
    EXPECT_DOUBLE_EQ(catalogue.calculateCreditsModifier(1000),
                     catalogue.calculateCreditsModifier(670) + 1650);
    EXPECT_EQ(catalogue.getCreditsForPackStatusAndLevel(2, Status::Bronze, 14).total, 885500);
    EXPECT_EQ(catalogue.getBoostsForPackAndStatus(4, Status::Silver).total, 11);
    EXPECT_EQ(StoreService(data, true).getCreditsForPackStatusAndLevel(1, Status::Bronze, 50).total, 2000000);
}

TEST(Store, AFirstPurchaseGetsItsBonusOnceAndTheAmountsOfTheOldStatus) {
    for (const char* device : {"iphone", "android"}) {
        Harness game({.device = device});
        openStore(game);
        EXPECT_EQ(textOf(game, "percentage1"), "200%");
        EXPECT_EQ(textOf(game, "bonusLabel"), "100%");
        buyRow(game, "total1");

        // A copy, so these checks see one state of the record. The 1,500,000 credits are those of
        // the status before the purchase, although the same purchase lifts the player to the next
        // one, as the label below shows.
        const UserRecord user = game.user();
        EXPECT_EQ(user.balance, 1000 + 1500000);
        EXPECT_EQ(user.statusPoints, 2000);
        EXPECT_THAT(user.purchases, ElementsAre("creditsPack1"));
        EXPECT_THAT(user.stuckPurchases, testing::IsEmpty());
        EXPECT_FALSE(game.sees("bonusLabel"));
        EXPECT_EQ(textOf(game, "total1"), "8,000,000") << "silver by now";
        game.tap("charmsTab");
        EXPECT_EQ(textOf(game, "total2"), "26") << "the charms page reads no record, yet knows the status";
    }
}

TEST(Store, SellsTheKindOfItsRowAndReopensWhereItWasLeft) {
    Harness game;
    openStore(game);
    game.tap("charmsTab");
    buyRow(game, "total2");
    game.tap("boostsTab");
    // Picks a row on the boosts page and closes the store without buying. After reopening, the
    // purchase is made without choosing a tab or a row, so the boosts at the end prove that both
    // were remembered.
    game.tap("total4");
    game.tap("closeBtn");
    game.wait(1s);
    openStore(game);
    game.tap("buyNowBtn");
    game.answerAlert("Buy");
    game.answerAlert("OK");
    EXPECT_EQ(game.user().charms[Charm::Type2], 18);
    EXPECT_EQ(game.user().boosts[Boost::Type2], 7);
    // Neither charms nor boosts may touch the credits.
    EXPECT_EQ(game.user().balance, 1000);
}

TEST(Store, ATouchPicksTheRowWhoseBandItLiesOn) {
    constexpr double TAB_SHIFT = 0.055 * CH;
    constexpr double PITCH = 0.076 * CH;
    constexpr double REACH = 88 / IPAD_VS_3GS_WIDTH / 1.5;
    constexpr double MARGIN = 0.05;
    struct Page {
        const char* tab;
        double firstBand;
        int rows;
        // A pointer to member, so one loop can read the selection field that belongs to the page.
        std::optional<int> UserUiState::*selection;
    };
    const Page pages[]{{"creditsTab", 0.2864, 6, &UserUiState::storeCreditsSelection},
                       {"charmsTab", 0.2878, 4, &UserUiState::storeCharmsSelection},
                       {"boostsTab", 0.287, 4, &UserUiState::storeBoostsSelection}};
    Harness game;
    openStore(game);
    for (const Page& page : pages) {
        SCOPED_TRACE(page.tab);
        game.tap(page.tab);
        // Row 2 is the known starting point: a touch that misses the bands has to leave it
        // selected.
        game.tap("total2");
        // The lower edge of the last band: the first band's centre, plus one pitch for each
        // further row, plus half a band. With six rows that is five pitches. The two touches lie
        // 0.05 beyond and 0.05 inside this edge.
        const double lastBandEdge = TAB_SHIFT + page.firstBand * CH + (page.rows - 1) * PITCH + REACH;
        game.tap(Point{60, lastBandEdge + MARGIN});
        EXPECT_EQ(game.app().shared.userUI.*page.selection, 2);
        game.tap(Point{60, lastBandEdge - MARGIN});
        EXPECT_EQ(game.app().shared.userUI.*page.selection, page.rows);
    }
}

TEST(Discounts, OnePurchaseUsesUpAllThatApplyUntilTheNextPeriod) {
    Harness game(afterSpins(55));
    const StoreDiscountService discounts(game.app());
    // A copy of the record, so the discounts can be used up one by one without changing the game's
    // own user.
    UserRecord user = game.user();
    EXPECT_EQ(discounts.getCreditsBonus(user)->discountName, "fendrik_download");
    discounts.setDiscountUsed(user, "fendrik_download");
    EXPECT_EQ(discounts.getCreditsBonus(user)->discountName, "firstCreditPurchase");
    user.purchases = {"creditsPack6"};
    // With the download bonus used and a credit pack bought, neither of the two is left, and the
    // regular one does not step in.
    EXPECT_FALSE(discounts.getCreditsBonus(user));

    // 864,000 seconds are ten days. The last second of a period still belongs to it, and the next
    // one starts a second later.
    game.device().clock.setWallTime(std::chrono::seconds(1498128000 + 864000));
    EXPECT_EQ(discounts.getRegularDiscountName(), "D_2017-06-22");
    game.device().clock.advance(1s);
    EXPECT_EQ(discounts.getCreditsBonus(user)->discountName, "D_2017-07-02");
}

TEST(Discounts, ADownloadBannerReturnsUntilItHasPaidAndTheRegularOneShowsOnce) {
    Harness game(afterSpins(55));
    // The banner of the first launch was not answered, so it has to come back on this one.
    game.restart();
    game.waitForNode("discountBanner");
    game.tap({10, 160});
    // The starting 1,000 and 5,000 for the download. The balance is the same at the end, so it was
    // paid once.
    EXPECT_EQ(game.user().balance, 6000);
    EXPECT_THAT(game.user().discountsSeen, Contains("fendrik_download"));

    game.restart();
    // This launch brings the other banner, which leads to the store. Being shown uses it up, so
    // the last launch has none.
    game.tap("discountBanner");
    game.waitForOverlay(STORE_OVERLAY.name);
    game.restart();
    EXPECT_FALSE(game.sees("discountBanner"));
    EXPECT_EQ(game.user().balance, 6000);
}

}  // namespace
}  // namespace slots::tour
