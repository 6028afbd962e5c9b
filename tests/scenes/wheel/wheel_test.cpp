/*
 * Plays the wheel scene through the test harness, tapping buttons and answering alerts, and checks
 * what reaches the saved record. A typical test copies the record before a spin, starts the spin
 * and hands the copy to expectPaid, which works out the winnings from the disc's resting angle and
 * the payout table, so picture and record are checked against each other. Other tests interrupt a
 * spin with a restart, a storage fault or a second delivery and then look at stuckPurchases, where
 * a bought spin stays until it has been paid out.
 */
#include "scenes/routes/wheel.hpp"

#include <set>

#include <gmock/gmock.h>

#include "content/application_data.hpp"
#include "scenes/routes/lobby.hpp"
#include "scenes/routes/machine.hpp"
#include "services/shared_state.hpp"
#include "services/store/iap_service.hpp"
#include "services/time/bonus_timer_service.hpp"
#include "tour/wheel_play.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots::tour {
namespace {

using namespace wheel_play;
using testing::ElementsAre;
using testing::IsEmpty;

/// The disc has sector 1 at its top and the others clockwise, so turning it brings the last ones up first.
int sectorUnderPointer(Harness& game) {
    // One sector spans 360 / 16 = 22.5 degrees. A rotation of 180 gives 8, so sector 9; 22.5 gives
    // 15, so sector 16; 0 and 360 both give sector 1. The disc must be at rest: while it spins its
    // rotation passes 360, where the quotient turns negative and the remainder no longer names a
    // sector.
    return static_cast<int>(std::lround((360 - game.find("disc")->rotation) / 22.5)) % 16 + 1;
}

const WheelSectorPayout& prizeUnderPointer(Harness& game) {
    // The sixteen sectors run through eight payouts twice, so sector 9 shares entry 0 with sector
    // 1, and sector 16 uses entry 7.
    return game.app().shared.appData.wheel.sectorPayouts.at((sectorUnderPointer(game) - 1) % 8);
}

// Call it right after starting a spin, with the record from before it; the winnings are added to
// that copy. The multiplier raises the money alone: a sector worth 100 at multiplier 50 must add
// 5000 to the balance, but still a single boost or charm.
void expectPaid(Harness& game, UserRecord expected, int multiplier, bool withItem) {
    waitForPrize(game);
    const auto& [money, item] = prizeUnderPointer(game);
    // Index 0 of the item's variant is a boost and index 1 a charm. With another alternative, or
    // without items, both counts must stay as they were.
    if (withItem && item.type.index() == 0) ++expected.boosts[std::get<Boost>(item.type)];
    if (withItem && item.type.index() == 1) ++expected.charms[std::get<Charm>(item.type)];
    const UserRecord user = game.user();
    EXPECT_EQ(user.balance, expected.balance + money * multiplier);
    EXPECT_EQ(user.boosts, expected.boosts);
    EXPECT_EQ(user.charms, expected.charms);
    waitForButtons(game);
    EXPECT_EQ(dynamic_cast<BitmapCounterWidget&>(*game.find("wheelPrize")).text(),
              Formatter().format(money * multiplier) + (withItem ? " + " : ""));
}

TEST(Wheel, AlwaysPaysThePrizeUnderThePointer) {
    const std::pair<const char*, int> spins[] = {
        {"silverSpinBtn", 10}, {"platinumSpinBtn", 250}, {"goldSpinBtn", 50}};
    for (const std::string edition : {"tarvik", "ombrel"}) {
        // On the simulator the paid buttons spin without a store dialog, so no alert is answered
        // and purchases is still empty at the end.
        Harness game({.edition = edition, .device = "simulator"});
        openWheel(game);
        std::set<int> sectors;
        for (int count = 0; count < 60; ++count) {
            const auto& [button, multiplier] = spins[count % 3];
            const UserRecord before = game.user();
            game.tap(button);
            expectPaid(game, before, multiplier, edition == "tarvik");
            sectors.insert(sectorUnderPointer(game));
        }
        // The disc stops between 180 and 22.5 degrees, which is sectors 9 to 16. These cover each
        // payout entry once, so all eight prizes must turn up within 60 spins.
        EXPECT_THAT(sectors, ElementsAre(9, 10, 11, 12, 13, 14, 15, 16));
        EXPECT_THAT(game.user().purchases, IsEmpty());
    }
}

TEST(Wheel, TheFreeSpinComesOnceAnHourAtThePlayersStatus) {
    Harness game({.edition = "dusmane", .save = [](UserRecord& user) { user.statusPoints = 8000; }});
    openWheel(game);
    UserRecord before = game.user();
    game.tap("wheelSpinBtn");
    expectPaid(game, before, 50, true);
    EXPECT_EQ(game.find("statusRing")->rotation, 180);
    EXPECT_THAT(game.device().notifications.scheduled, testing::SizeIs(1));
    const double restingAngle = game.find("disc")->rotation;

    // 59 minutes is just short of the hour, so the cover is still on and the tap under it must not
    // count: two taps, one analytics event.
    game.restart(59min);
    openWheel(game);
    EXPECT_DOUBLE_EQ(game.find("disc")->rotation, restingAngle);
    game.tap("wheelSpinBtn");
    EXPECT_TRUE(game.sees("spinCover"));
    EXPECT_EQ(game.device().analytics.count("Wheel_Spin_Btn"), 1);

    game.waitUntil([&] { return !game.sees("spinCover"); }, "the next free spin");
    before = game.user();
    game.tap("wheelSpinBtn");
    expectPaid(game, before, 50, true);
    game.tap("lobbyBtn");
    game.waitForScene(LOBBY_SCENE.name);
}

TEST(Wheel, TheFreeSpinNeedsTheServersTime) {
    Harness game;
    openWheel(game);
    const UserRecord before = game.user();
    game.device().http.fail("currenttime");
    game.tap("wheelSpinBtn");
    game.answerAlert("Try again");
    game.answerAlert("Cancel");
    waitForButtons(game);
    EXPECT_TRUE(game.sees("spinCover"));
    EXPECT_EQ(game.user(), before);

    game.app().bonusTimerService->setSecondsLeft(0);
    game.wait(1s);
    game.tap("wheelSpinBtn");
    EXPECT_EQ(game.waitForAlert().title, "Internet connection is not available");
    game.device().http.clearRules();
    // The cancelled attempt left the record untouched, so the copy taken at the start still serves
    // here. With the failure lifted, the retry goes on to spin without another tap.
    game.answerAlert("Try again");
    expectPaid(game, before, 2, true);
}

TEST(Wheel, ABonusThatRipensDuringABoughtSpinWaitsForItsEnd) {
    Harness game({.device = "simulator"});
    openWheel(game);
    // The countdown of two seconds runs out while the platinum spin is still going, so the tap
    // after 2.5 seconds meets a ripe bonus and must be ignored all the same.
    game.app().bonusTimerService->startCounting(2);
    game.tap("platinumSpinBtn");
    game.wait(2500ms);
    game.tap("wheelSpinBtn");
    EXPECT_EQ(game.device().analytics.count("Wheel_Spin_Btn"), 0);
    waitForButtons(game);

    const UserRecord before = game.user();
    game.tap("wheelSpinBtn");
    expectPaid(game, before, 2, true);
    EXPECT_EQ(game.find("statusRing")->rotation, 360) << "on from platinum, not back";
}

TEST(Wheel, ABoughtSpinThatIsCutOffIsSpunAgainForNothing) {
    for (const char* device : {"iphone", "android"}) {
        Harness game({.device = device});
        openWheel(game);
        game.tap("goldSpinBtn");
        game.answerAlert("Cancel");
        waitForButtons(game);
        game.wait(1s);
        game.tap("goldSpinBtn");
        game.answerAlert("Proceed");
        game.answerAlert("Buy");
        // An angle beyond 360 shows that the disc is turning; the restart that follows comes
        // before the prize is drawn, which is why the purchase is still stuck.
        game.waitUntil([&] { return game.find("disc")->rotation > 360; }, "the spin");

        game.restart();
        const UserRecord before = game.user();
        EXPECT_THAT(before.stuckPurchases, ElementsAre("goldWheelSpin"));
        openWheel(game);
        // No Proceed or Buy is answered this time: the stuck purchase pays for the spin, and its
        // name then moves to purchases.
        game.tap("goldSpinBtn");
        expectPaid(game, before, 50, true);
        EXPECT_THAT(game.user().stuckPurchases, IsEmpty());
        EXPECT_THAT(game.user().purchases, ElementsAre("goldWheelSpin"));
        EXPECT_EQ(game.device().analytics.count("IAP_wheel_gold_spin"), 1) << "one purchase, told once";
    }
}

TEST(Wheel, APrizeIsSavedAsSoonAsItIsDrawnAndAKillWhileTheDiscSlowsKeepsIt) {
    for (const auto& [button, multiplier] : {std::pair{"wheelSpinBtn", 2}, {"goldSpinBtn", 50}}) {
        Harness game;
        openWheel(game);
        const UserRecord before = game.user();
        game.tap(button);
        if (multiplier == 50) {
            game.answerAlert("Proceed");
            game.answerAlert("Buy");
        }
        // The balance changes at the draw, while the disc is still slowing. By then
        // innerWheelRotation holds the angle where it will stop, so the scene can show the paid
        // sector after a restart.
        game.waitUntil([&] { return game.user().balance != before.balance; }, "the prize to be drawn");
        const double restingAngle = game.user().innerWheelRotation.value();
        EXPECT_NE(game.find("disc")->rotation, restingAngle) << "still turning";

        game.restart();
        EXPECT_THAT(game.user().stuckPurchases, IsEmpty()) << button;
        openWheel(game);
        EXPECT_EQ(game.find("disc")->rotation, restingAngle);
        const auto& [money, item] = prizeUnderPointer(game);
        EXPECT_EQ(game.user().balance, before.balance + money * multiplier) << button;
        UserRecord expected = before;
        if (const auto* boost = std::get_if<Boost>(&item.type)) ++expected.boosts[*boost];
        if (const auto* charm = std::get_if<Charm>(&item.type)) ++expected.charms[*charm];
        EXPECT_EQ(game.user().boosts, expected.boosts) << button;
        EXPECT_EQ(game.user().charms, expected.charms) << button;
    }
}

TEST(Wheel, APrizeThatCannotBeSavedIsNotShownAndABoughtSpinComesRoundAgain) {
    Harness game;
    game.tolerateError("");
    openWheel(game);
    game.tap("goldSpinBtn");
    game.answerAlert("Proceed");
    game.answerAlert("Buy");
    game.waitUntil([&] { return game.find("disc")->rotation > 360; }, "the spin");
    // The faults begin only once the spin is under way, so the purchase is already recorded as
    // stuck and it is the saving of the prize that fails.
    game.device().faults.failFrom(1);
    waitForButtons(game);
    EXPECT_EQ(dynamic_cast<BitmapCounterWidget&>(*game.find("wheelPrize")).text(), "");

    game.restart();
    EXPECT_THAT(game.user().stuckPurchases, ElementsAre("goldWheelSpin"));
}

TEST(Wheel, ASecondSpinDeliveredDuringTheFirstIsKept) {
    for (const char* device : {"iphone", "android"}) {
        Harness game({.device = device});
        openWheel(game);
        const UserRecord before = game.user();
        game.tap("goldSpinBtn");
        game.answerAlert("Proceed");
        game.answerAlert("Buy");
        game.waitUntil([&] { return game.find("disc")->rotation > 360; }, "the spin");
        auto& store = game.device().store;
        // Delivers another charge for the same product in mid-spin. Paying out the first must
        // remove one entry, not each one of that name, or the second purchase would be lost.
        store.report(store.charge(game.app().iapService->storeId("goldWheelSpin")));
        expectPaid(game, before, 50, true);
        EXPECT_THAT(game.user().stuckPurchases, ElementsAre("goldWheelSpin"));

        const UserRecord second = game.user();
        game.tap("goldSpinBtn");
        expectPaid(game, second, 50, true);
        EXPECT_THAT(game.user().stuckPurchases, IsEmpty());
        EXPECT_EQ(game.device().analytics.count("IAP_wheel_gold_spin"), 2);
    }
}

TEST(Wheel, AStoreThatFailsGivesTheButtonsBack) {
    Harness game;
    openWheel(game);
    game.device().store.loadsProducts = false;
    game.tap("goldSpinBtn");
    EXPECT_EQ(game.waitForAlert().message,
              "Cannot load product info: Store is not active or cannot load products");
    game.answerAlert("OK");
    game.wait(1s);

    game.device().store.loadsProducts = true;
    // Now the products load but the transaction fails, so Proceed leads to an error to acknowledge
    // instead of the Buy question.
    game.device().store.answerNextWith(platform::TransactionState::failed);
    game.tap("goldSpinBtn");
    game.answerAlert("Proceed");
    game.answerAlert("OK");
    waitForButtons(game);
    EXPECT_THAT(game.user().purchases, IsEmpty());
}

TEST(Wheel, ASingleMachineAppGoesBackToItsMachine) {
    Harness game({.edition = "ostrelle", .blankScenes = {std::string(VIDEO_MACHINE_SCENE.name)}});
    game.gotoScene(VIDEO_WHEEL_SCENE.with({}));
    game.wait(1s);
    const UserRecord before = game.user();
    game.tap("wheelSpinBtn");
    expectPaid(game, before, 2, false);
    game.tap("lobbyBtn");
    game.waitForScene(VIDEO_MACHINE_SCENE.name);
}

}  // namespace
}  // namespace slots::tour
