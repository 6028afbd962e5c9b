/*
 * Plays the video machine's buttons as a player would, by tap, hold and press, and checks
 * counters, balance, overlays and spin times. Outcomes are forced before a spin reaches its reels,
 * which makes balances and durations exact. Overlays read through opened() are stubs, so the tests
 * call their callbacks themselves to act for the dialog or paytable. Times are in milliseconds,
 * with SLACK as the tolerance.
 */
#include "scenes/routes/wheel.hpp"
#include "video_fixture.hpp"

namespace slots::tour::video_play {
namespace {

using VideoControls = VideoMachineTest;

// The count starts at 20: one step up wraps to 1, and two steps down go back through 20 to 19. The
// total bet of 19 shows a bet size of 1, so the last spin, on one line, costs 1 and leaves 999.
TEST_F(VideoControls, LinesWrapJumpWhenHeldAndShowForAMoment) {
    open();
    game().tap("increaseLinesBtn");
    EXPECT_EQ(shown("linesLabel"), 1);
    game().tap("decreaseLinesBtn");
    game().tap("decreaseLinesBtn");
    EXPECT_EQ(shown("totalBetLabel"), 19);
    EXPECT_TRUE(game().sees("playingLine19"));
    EXPECT_FALSE(game().sees("playingLine20"));
    EXPECT_NEAR(timeUntil([&] { return !game().sees("playingLine1"); }), 2500, 2 * SLACK);

    game().hold("decreaseLinesBtn", 1s);
    EXPECT_EQ(shown("linesLabel"), 1);
    spin(game(), NO_WIN);
    EXPECT_EQ(game().user().balance, 999);
}

TEST_F(VideoControls, ALinesHoldEndsWhenFreeSpinsDisableItsButton) {
    open();
    force(game(), THREE_SCATTERS);
    game().hold("spinBtn", 600ms);
    game().wait(1s);
    // Pressed while the spin is still under way and kept down as the free spins begin. A hold that
    // went on would jump to 1 line, so the count of 20 shows that it was dropped.
    game().press("decreaseLinesBtn");
    game().wait(2s);
    game().release();
    EXPECT_EQ(shown("linesLabel"), 20);
    startFreeSpins(game());
    waitForReels(game());
}

TEST_F(VideoControls, ALinesHoldDoesNotStrandAStageThatWaitsForTheLines) {
    openVariant([](MachineParams& params) { params.spin.freeSpinsOnScatter = {}; });
    force(game(), Matrix({12, 4, 12, 2, 5}, {1, 1, 1, 4, 6}, {3, 6, 5, 7, 12}));
    game().hold("spinBtn", 600ms);
    game().wait(1150ms);
    game().hold("decreaseLinesBtn", 1s);
    EXPECT_EQ(shown("linesLabel"), 1);
    // The real check: the machine must come to rest, which it could not do with a stage still
    // waiting for the lines display.
    waitUntilIdle(game());
}

TEST_F(VideoControls, AShortBalanceLeadsToMaxBetAndAnEmptyOneToTheStore) {
    // At bet size 1 the 20 lines cost more than the 13 credits. Continuing from the dialog lowers
    // the lines to 13 and spins, which uses up the balance, so the next tap leads to the store.
    open("asia", player(13));
    game().tap("spinBtn");
    // Forced after the tap because that tap opens the dialog; the spin begins with the callback
    // below.
    force(game(), NO_WIN);
    opened(NOT_ENOUGH_DIALOG).keepPlayingBtnListener();
    waitForReels(game());
    EXPECT_EQ(shown("linesLabel"), 13);
    EXPECT_EQ(game().user().balance, 0);
    game().tap("spinBtn");
    EXPECT_EQ(opened(STORE_OVERLAY).page, StorePage::credits);
}

TEST_F(VideoControls, AMinimumBetBeyondThePlayersOffersTheHighest) {
    openVariant([](MachineParams& params) { params.minBetSize = Credits::max(); });
    EXPECT_EQ(shown("betSizeLabel"), std::ranges::max(game().user().bets));
}

TEST_F(VideoControls, TurboSetsThePaceOfTheNextSpinAndIsSaved) {
    open();
    const auto reelTime = [&] {
        force(game(), NO_WIN);
        game().tap("spinBtn");
        return timeUntil([&] { return !machine().state.machineSpinning; });
    };
    // The reels take 89 frames at 60 a second, about 1483 ms, with turbo on, as it is at the
    // start. With it off they take 125 frames, about 2083 ms.
    EXPECT_NEAR(reelTime(), 89 * 1000.0 / 60, SLACK);
    game().tap("turboBtn");
    EXPECT_FALSE(game().user().settings.fastPlayOn);
    EXPECT_EQ(dynamic_cast<stage::Sprite&>(*game().find("turboLabelSprite")).sequence().name, "normal");
    EXPECT_NEAR(reelTime(), 125 * 1000.0 / 60, SLACK);

    // A spin keeps the pace that it started with.
    force(game(), NO_WIN);
    game().tap("spinBtn");
    game().step(8);
    game().changeUser([](UserRecord& user) { user.settings.fastPlayOn = true; });
    // The spin began at the slow pace and 8 of its 125 frames have passed, so 117 remain although
    // turbo is on by now.
    EXPECT_NEAR(timeUntil([&] { return !machine().state.machineSpinning; }), 117 * 1000.0 / 60, SLACK);
}

TEST_F(VideoControls, DuringAutoSpinTheVideoButtonsOnlyEndIt) {
    open();
    force(game(), NO_WIN, 20);
    for (const char* button : {"turboBtn", "increaseLinesBtn", "decreaseLinesBtn", "paytableBtn"}) {
        SCOPED_TRACE(button);
        const std::int64_t before = spins();
        game().hold("spinBtn", 600ms);
        // Waiting for a second spin proves that auto spin is running, so an unchanged count 3
        // seconds after the tap means that the tap ended it.
        game().waitUntil([&] { return spins() == before + 2; }, "a second spin");
        game().tap(button);
        game().wait(3s);
        EXPECT_EQ(spins(), before + 2);
        EXPECT_EQ(game().overlay(), "");
        EXPECT_TRUE(game().user().settings.fastPlayOn);
        EXPECT_EQ(shown("linesLabel"), 20);
    }
}

TEST_F(VideoControls, ThePaytableButtonOpensThenTurnsPagesAndASpinCloses) {
    open();
    game().tap("paytableBtn");
    int pageSteps = 0;
    // Hands the machine the function that turns a page, as the paytable does once created. The
    // next tap on the button must call it instead of opening the overlay again.
    opened(VIDEO_PAYTABLE_OVERLAY).onCreated([&] { ++pageSteps; });
    game().wait(100ms);
    game().tap("paytableBtn");
    EXPECT_EQ(pageSteps, 1);
    spin(game(), NO_WIN);
    EXPECT_EQ(game().overlay(), "");

    // Replaced while it still counts as sliding in, it must not count as shown later.
    game().tap("paytableBtn");
    // onDestroyed comes here without onCreated before it, the order that a paytable replaced early
    // would give.
    opened(VIDEO_PAYTABLE_OVERLAY).onDestroyed();
    game().app().scenes.hideOverlay();
    game().wait(1s);
    game().tap("paytableBtn");
    EXPECT_EQ(game().overlay(), VIDEO_PAYTABLE_OVERLAY.name);
}

TEST_F(VideoControls, ASingleMachineEditionHasNoLobbyMaxBetLevelOrSharing) {
    launch({.edition = "ostrelle"});
    for (const char* name : {"lobbyBtn", "maxBetBtn", "levelLabel"}) EXPECT_FALSE(game().sees(name)) << name;
    int closings = 0;
    game().showOverlay(FREE_SPINS_END_OVERLAY.with({.machine = viewOf(game()).machine,
                                                    .functionToCallOnExit = [&](Millis) { ++closings; },
                                                    .amountWon = 123456}));
    game().wait(2s);
    EXPECT_EQ(shown("amountWonLabel"), 123456);
    EXPECT_FALSE(game().sees("shareBtn"));
    // The position is taken before the first tap, since the button may be gone by the second. That
    // tap on the same spot must not call the exit function again.
    const Point back = game().find("backBtn")->localToContent();
    game().tap(back);
    game().tap(back);
    EXPECT_EQ(closings, 1);
}

TEST_F(VideoControls, TheBonusButtonLeavesWithoutSpinningTheReelsThatAnotherFingerHolds) {
    launch({.edition = "dravel"});
    game().wait(1s);
    // Leaving cancels the touch on Spin, and a cancelled touch spins like a release while the machine is
    // still the one that is played.
    stage::Stage& stage = game().app().stage;
    // Sends raw touches with a finger number, which lets one finger stay down while another taps.
    // The stage expects screen coordinates, so the button's centre is converted from content
    // units.
    const auto touch = [&](int finger, platform::TouchPhase phase, const char* button) {
        stage.touch({finger, phase, stage.toScreen(game().find(button)->contentBounds().centre())});
    };
    const std::int64_t before = spins();
    touch(2, platform::TouchPhase::began, "spinBtn");
    // A frame passes between the touches, so Spin is already held when the bonus button goes down.
    // Finger 2 is not lifted by the test.
    game().step();
    touch(1, platform::TouchPhase::began, "bonusBtn");
    game().step();
    touch(1, platform::TouchPhase::ended, "bonusBtn");
    game().waitForScene(VIDEO_WHEEL_SCENE.name);
    EXPECT_EQ(spins(), before) << "the machine was left in the middle of a spin";
}

}  // namespace
}  // namespace slots::tour::video_play
