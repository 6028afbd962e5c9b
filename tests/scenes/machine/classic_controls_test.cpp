/*
 * Exercises the controls of a classic machine by touch: spin and auto spin, the bet buttons, the
 * drum that selects the lines, the buffs, and the store. The tests open a machine through the
 * shared fixture, queue reel results with force so that no chance win disturbs the sums, and then
 * press, hold or drag. They read the outcome from the labels, the spin count and the parameters of
 * the last spin. Forced results have to be queued before the touch that starts the spin using
 * them. Neighbouring overlays are stubs, so a test calls their callbacks itself.
 */
#include "scenes/machine/classic_fixture.hpp"
#include "scenes/routes/lobby.hpp"

namespace slots::tour::classic_play {
namespace {

using ClassicControls = ClassicMachineTest;

TEST_F(ClassicControls, OnlyAPressThatBeginsAndEndsOnSpinSpins) {
    open();
    game().drag("spinBtn", {240, 150});
    EXPECT_TRUE(game().sees("spinBtn"));
    game().drag({240, 150}, "spinBtn");
    EXPECT_EQ(spins(), 0);

    // Nor after auto spin has been left.
    force(game(), NO_WIN);
    // The hold starts auto spin and the tap ends it after one spin, so the count of one below
    // means that the drag added none.
    game().hold("spinBtn", 600ms);
    game().tap("autoSpinBtn");
    waitUntilIdle(game());
    game().drag({240, 150}, "spinBtn");
    EXPECT_EQ(spins(), 1);
}

TEST_F(ClassicControls, AutoSpinGoesOnUntilAnyButtonIsTapped) {
    open();
    // Nine buttons with two spins apiece use 18 of these 20 results, so no round runs into an
    // unforced spin.
    force(game(), NO_WIN, 20);
    for (const char* button : {"storeBtn", "vipBtn", "settingsBtn", "buffsBtn", "paytableBtn", "maxBetBtn",
                               "increaseBetBtn", "lobbyBtn", "autoSpinBtn"}) {
        SCOPED_TRACE(button);
        const std::int64_t before = spins();
        game().hold("spinBtn", 600ms);
        game().waitUntil([&] { return spins() == before + 2; }, "a second spin");
        // This tap only ends auto spin. The button's own action is swallowed, which is why no
        // overlay opens and the stake stays at 25.
        game().tap(button);
        game().wait(3s);
        EXPECT_EQ(spins(), before + 2);
        EXPECT_EQ(game().overlay(), "");
        EXPECT_EQ(shown("totalBetLabel"), 25);
    }
    game().tap("lobbyBtn");
    game().waitForScene(LOBBY_SCENE.name);
    EXPECT_FALSE(game().app().scenes.isAlive(CLASSIC_MACHINE_SCENE.name));
    // Time runs on after the scene has gone, so that a timer still tied to the machine would get
    // its turn here.
    game().wait(10s);
}

TEST_F(ClassicControls, BetButtonsWrapJumpWhenHeldAndIgnoreACancelledHold) {
    open("clever_monkey");
    const std::vector<Credits> bets = game().user().bets;
    // Stepping down from the first bet wraps to the last, and the next step up wraps back to the
    // first. The 700 ms hold then counts as one ordinary step, to bets[1], while the one second
    // holds further down jump to the ends of the list.
    game().tap("decreaseBetBtn");
    EXPECT_EQ(shown("betSizeLabel"), bets.back());
    EXPECT_TRUE(game().sees("customUiLogicSaveImage"));
    game().tap("increaseBetBtn");
    game().hold("increaseBetBtn", 700ms);
    EXPECT_EQ(shown("totalBetLabel"), bets[1] * 25);
    EXPECT_FALSE(game().sees("customUiLogicSaveImage"));

    game().press("increaseBetBtn");
    game().wait(300ms);
    game().cancelTouch();
    game().wait(2s);
    EXPECT_EQ(shown("betSizeLabel"), bets[1]);

    game().hold("increaseBetBtn", 1s);
    EXPECT_EQ(shown("betSizeLabel"), bets.back());
    game().hold("decreaseBetBtn", 1s);
    EXPECT_EQ(shown("betSizeLabel"), bets.front());
}

TEST_F(ClassicControls, MaxBetSpinsAtOnceWithTheLinesThatTheDrumIsTurningTo) {
    open("kolobok", 38);
    force(game(), NO_WIN);
    // 19 lines at a bet size of 2 use up the 38 credits exactly. The spin parameters hold 19 at
    // once, whereas the label is read only after the drum has had time to turn.
    game().tap("maxBetBtn");
    EXPECT_EQ(game().user().balance, 0);
    EXPECT_EQ(machine().lastSpinParams.amountOfLines, 19);
    waitUntilIdle(game());
    EXPECT_EQ(shown("linesLabel"), 19);
    EXPECT_EQ(shown("totalBetLabel"), 38);
    EXPECT_FALSE(game().sees("playingLine1"));

    game().tap("increaseBetBtn");
    EXPECT_EQ(shown("betSizeLabel"), game().user().bets[2]);
    game().tap("maxBetBtn");
    EXPECT_EQ(opened(STORE_OVERLAY).page, StorePage::credits);
}

TEST_F(ClassicControls, AShortBalanceAsksOnceAndThenFallsBackToMaxBet) {
    open("kolobok", 24);
    // 24 credits are one short of 25 lines at a bet of 1. Closing the dialog leaves the spin
    // undone, while keepPlayingBtnListener further down stakes all 24.
    game().tap("spinBtn");
    opened(NOT_ENOUGH_DIALOG);
    game().tap({5, 100});
    game().waitForOverlay("");
    game().wait(100ms);
    EXPECT_EQ(spins(), 0);

    force(game(), NO_WIN, 2);
    game().tap("spinBtn");
    opened(NOT_ENOUGH_DIALOG).keepPlayingBtnListener();
    EXPECT_EQ(game().user().balance, 0);
    waitUntilIdle(game());

    // The question has been answered by now, so a balance of 1 is staked without a dialog; the
    // empty balance after it leads to the store.
    game().changeUser([](UserRecord& user) { user.balance = 1; });
    game().tap("spinBtn");
    EXPECT_EQ(machine().lastSpinParams.totalBet(), 1);
    waitUntilIdle(game());
    game().tap("spinBtn");
    EXPECT_EQ(opened(STORE_OVERLAY).page, StorePage::credits);
}

TEST_F(ClassicControls, TurningTheDrumShowsTheLinesForAMomentAndSetsTheNextSpin) {
    open();
    game().press("linesWheel");
    // The finger travels twice as far as the drum. 3.6 rows settle on the nearest whole row, 4, so
    // 25 lines become 21.
    game().moveTo({23, 161 + 2 * 3.6 * PickerWheel::ROW_HEIGHT}, 2s);
    EXPECT_FALSE(isEnabled("maxBetBtn"));
    game().wait(100ms);
    game().release();
    game().wait(500ms);
    EXPECT_TRUE(isEnabled("maxBetBtn"));
    EXPECT_EQ(shown("linesLabel"), 21);
    EXPECT_TRUE(game().sees("playingLine21"));
    EXPECT_FALSE(game().sees("playingLine22"));
    game().wait(2500ms);
    EXPECT_FALSE(game().sees("playingLine1"));
    spin(game(), NO_WIN);
    EXPECT_EQ(game().user().balance, 979);
}

TEST_F(ClassicControls, ASlowDragRollsBackShortOfHalfARowAndGoesOnPastIt) {
    open();
    // Rows of drum travel; positive is downwards, towards fewer lines. The drum stays above its resting
    // place throughout, where it follows the finger at half speed.
    const struct {
        double rows;
        int lines;
    } drags[] = {{1.4, 24}, {1.6, 22}, {-1.4, 23}, {-1.6, 25}};
    // The drags build on one another, starting at 25 lines: 1.4 settles on 1 row and gives 24, 1.6
    // on 2 rows and gives 22, -1.4 gives 23 and -1.6 gives 25.
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.rows);
        game().press("linesWheel");
        game().moveTo({23, 161 + 2 * drag.rows * PickerWheel::ROW_HEIGHT}, 2s);
        game().wait(100ms);
        game().release();
        game().wait(1s);
        EXPECT_EQ(shown("linesLabel"), drag.lines);
    }
}

TEST_F(ClassicControls, EveryTurnOfADrumReportsItsTargetHoweverFewItsLabels) {
    open();
    std::vector<int> reported;
    PickerWheel wheel(
        machine().scope, *machine().layers.overControls,
        {.backgroundSize = {42, 148}, .callBack = [&](int value) { reported.push_back(value); }});
    wheel.setEnableCallback(true);
    for (int count = 2; count <= 6; ++count) {
        wheel.setLabels(count, count);
        for (const int shift : {1, 1, -1, 2, -3, -1, 3}) {
            // In C++ the remainder takes the sign of the dividend, so count is added before the
            // second one. From value 1 of 2 with shift -3: -3 % 2 is -1, plus 2 is 1, and the
            // target is 2.
            const int target = ((wheel.value() - 1 + shift) % count + count) % count + 1;
            reported.clear();
            wheel.scroll(shift);
            game().step(5 * std::abs(shift));
            // The drum reports once per row passed. Stopping here on a mismatch also protects
            // back(), which must not be called on an empty vector.
            ASSERT_EQ(std::ssize(reported), std::abs(shift)) << count;
            EXPECT_EQ(reported.back(), target) << count;
        }
    }
    wheel.setLabels(20, 3);
    reported.clear();
    wheel.scroll(-7);
    game().wait(1s);
    EXPECT_EQ(reported, (std::vector{2, 1, 20, 19, 18, 17, 16}));
}

TEST_F(ClassicControls, ANewLevelAddsALineToTheDrumWithoutSelectingIt) {
    open();
    game().changeUser([&](UserRecord& user) { user.experience = game().app().shared.appData.levels[0] - 1; });
    game().enterMachine("kolobok");
    spin(game(), NO_WIN);
    waitUntilIdle(game());
    EXPECT_EQ(shown("linesLabel"), 9);
    game().tap("maxBetBtn");
    // The machine is looked up afresh, because machine() still returns the pointer that open()
    // stored before the second enterMachine.
    EXPECT_EQ(machineOf(game()).lastSpinParams.amountOfLines, 10);
}

TEST_F(ClassicControls, TheDrumThatANewLevelRebuildsStillSetsTheLines) {
    open();
    game().changeUser([&](UserRecord& user) { user.experience = game().app().shared.appData.levels[0] - 1; });
    game().enterMachine("kolobok");
    spin(game(), NO_WIN);
    waitUntilIdle(game());
    game().press("linesWheel");
    game().moveTo({23, 161 - 2 * 1.4 * PickerWheel::ROW_HEIGHT}, 2s);
    game().wait(100ms);
    game().release();
    game().wait(1s);
    EXPECT_EQ(shown("linesLabel"), 10);
    EXPECT_TRUE(game().sees("playingLine10"));
    spin(game(), NO_WIN);
    EXPECT_EQ(machineOf(game()).lastSpinParams.amountOfLines, 10);
}

TEST_F(ClassicControls, BuffsReleasedDuringTheShowLeaveTheJackpotOverlayInPlace) {
    open();
    force(game(), JACKPOT);
    game().hold("spinBtn", 600ms);
    game().tap("buffsBtn");  // ends auto spin, and the buttons stay enabled
    // The finger goes down before the overlay opens and comes up after it, so the release falls
    // into the jackpot show.
    game().press("buffsBtn");
    game().waitForOverlay(JACKPOT_OVERLAY.name);
    game().release();
    game().wait(500ms);
    EXPECT_EQ(game().overlay(), JACKPOT_OVERLAY.name);
}

TEST_F(ClassicControls, BuffsAreUsedUpByPaidSpinsOnlyAndTheirLampsGoOutWithTheLastOne) {
    open("kolobok", 1000, [](UserRecord& user) {
        user.boosts[Boost::Type5] = 1;
        user.charms[Charm::Type0] = 2;
    });
    game().tap("buffsBtn");
    const BuffsOverlayParams panel = opened(BUFFS_OVERLAY);
    panel.onBoostSelected(Boost::Type5);
    panel.onCharmSelected(Charm::Type0);
    EXPECT_TRUE(game().sees("spinRedBtn") && game().sees("spinGreenBtn"));

    // The paid spin takes the one boost and one of the two charms. The seven free spins take
    // nothing, although their request still names the charm, so one charm is left and the green
    // lamp stays lit.
    force(game(), FREE_SPINS);
    force(game(), NO_WIN, 7);
    game().tap("spinBtn");
    EXPECT_EQ(machine().lastSpinParams.boostType, Boost::Type5);
    EXPECT_EQ(machine().lastSpinParams.charmType, Charm::Type0);
    EXPECT_FALSE(game().sees("spinRedBtn"));
    game().waitForOverlay("");
    EXPECT_FALSE(isEnabled("buffsBtn"));
    waitUntilIdle(game());
    EXPECT_TRUE(game().device().console.printed(R"("freeSpin":true,"charmType":"type0")"));
    EXPECT_EQ(game().user().charms[Charm::Type0], 1);
    EXPECT_TRUE(game().sees("spinGreenBtn"));

    game().tap("buffsBtn");
    opened(BUFFS_OVERLAY).onBuffsBuyMoreBtnRelease();
    const StoreParams store = opened(STORE_OVERLAY);
    EXPECT_EQ(store.page, StorePage::charms);
    store.onCloseFunction();
    game().wait(500ms);
    game().tap("buffsBtn");
    opened(BUFFS_OVERLAY);
}

TEST_F(ClassicControls, APurchaseShowsInTheBalanceAndOnTheVipButton) {
    open();
    game().tap("storeBtn");
    const StoreParams store = opened(STORE_OVERLAY);
    // The stubbed store books nothing, so the test changes the user itself and then tells the
    // machine through the store's callbacks: 1000 + 5000 = 6000.
    game().changeUser([](UserRecord& user) {
        user.balance += 5000;
        user.statusPoints = 8000;
    });
    store.onSomethingBoughtFunction();
    store.onCloseFunction();
    game().wait(500ms);
    EXPECT_EQ(shown("balanceLabel"), 6000);
    EXPECT_EQ(dynamic_cast<stage::Button&>(*game().find("vipBtn")).image()->frame(),
              machine().imageSheet.frame("VIP_gold_pushed"));
    EXPECT_TRUE(machine().isIdle());
}

}  // namespace
}  // namespace slots::tour::classic_play
