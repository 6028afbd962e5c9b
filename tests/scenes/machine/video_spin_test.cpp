/*
 * Plays whole spins on video machines with forced grids and checks what is saved, what is shown
 * and when. A test queues grids with force, which the following spins use up in order, then starts
 * a spin and waits for the reels, a node, an overlay or an idle machine. The names from stages()
 * tell which steps the show went through, and reading them clears the list. Most of the timing
 * turns on a winning line's 600 ms tick and on the tease, which holds back the lines after two
 * scatters.
 */
#include <cmath>

#include "content/application_data.hpp"
#include "services/player/user_facade_service.hpp"
#include "video_fixture.hpp"

namespace slots::tour::video_play {
namespace {

using testing::ElementsAre;
using VideoSpin = VideoMachineTest;

/// Leaves one free spin of the run that `THREE_SCATTERS` starts on "asia", with its reels at rest.
void playAllButTheLastFreeSpin(Harness& game) {
    // Must match what THREE_SCATTERS awards on "asia", since both the number of queued grids and
    // the loop below depend on it.
    constexpr int AWARDED = 12;
    spin(game, THREE_SCATTERS);
    // Only 11 of the 12 free spins get a grid, so the caller must force the last one before it
    // starts.
    force(game, NO_WIN, AWARDED - 1);
    startFreeSpins(game);
    // Counts from 1 to 11, one wait for each free spin that is played here.
    for (int played = 1; played < AWARDED; ++played) waitForReels(game);
}

TEST_F(VideoSpin, AWinIsSavedAtOnceAndShownWhenTheReelsStop) {
    open();
    force(game(), ONE_LINE);
    game().tap("spinBtn");
    // The win is already in the saved balance while the reels still turn, but the label has only
    // lost the stake: 1000 - 20 = 980.
    EXPECT_EQ(game().user().balance, 1000);  // 20 staked, 20 won
    EXPECT_EQ(shown("balanceLabel"), 980);
    EXPECT_FALSE(isEnabled("increaseLinesBtn"));

    waitForReels(game());
    EXPECT_THAT(stages(), ElementsAre("finalStageOfShow"));
    EXPECT_TRUE(game().sees("winningLine1"));
    EXPECT_EQ(cell(2, 3).sequence().name, "09");
    EXPECT_TRUE(cell(2, 3).isPlaying());
    EXPECT_FALSE(cell(2, 4).isPlaying());
    game().wait(1s);
    EXPECT_EQ(shown("winLabel"), 20);
    EXPECT_EQ(shown("balanceLabel"), 1000);
}

TEST_F(VideoSpin, OneCelebrationIsChosenForASpin) {
    open();
    const auto celebrations = [&](const Matrix& grid) {
        spin(game(), grid);
        // The jackpot overlay is a stub in this fixture, so the test has to call its exit callback
        // and hide it; the show would not go on by itself.
        if (grid == JACKPOT) {
            opened(JACKPOT_OVERLAY).functionToCallOnExit(700ms);
            game().app().scenes.hideOverlay();
        }
        waitUntilIdle(game());
        game().wait(1s);
        // The label may lag behind the saved balance during a show, but must have caught up by the
        // time the machine is idle.
        EXPECT_EQ(shown("balanceLabel"), game().user().balance);
        std::vector<std::string> names = stages();
        // Glass pane and final stages frame a show whatever it celebrates, so they are dropped to
        // leave the celebration's own name.
        std::erase_if(names, [](auto& name) { return name.ends_with("Pane") || name.starts_with("final"); });
        return names;
    };
    // The same grid is played before and after the tap on "turboBtn", and only the second spin
    // gets the celebration.
    EXPECT_THAT(celebrations(FIVE_OF_A_KIND), ElementsAre());
    game().tap("turboBtn");
    EXPECT_THAT(celebrations(FIVE_OF_A_KIND), ElementsAre("fiveOfAKind"));
    EXPECT_THAT(celebrations(MEGA_WIN), ElementsAre("megaWin"));
    EXPECT_THAT(celebrations(JACKPOT), ElementsAre("jackpot"));
}

TEST_F(VideoSpin, TheWaitAfterAWinCoversItsLinesAndItsLongestSymbol) {
    open("zuze_revedid");
    spin(game(), ONE_LINE);
    // The delay is the longest symbol sequence less one line's 600 ms: 800 - 600 = 200.
    EXPECT_EQ(machine().show().getSpinDelay(), 200ms);  // a sequence of 800 ms, less one line's time
    spin(game(), Matrix({1, 4, 7, 2, 5}, {9, 13, 9, 4, 6}, {2, 6, 3, 1, 3}));
    // The same sum with the wild as the longest: 4000 - 600 = 3400.
    EXPECT_EQ(machine().show().getSpinDelay(), 3400ms);  // the wild takes 4000 ms
    spin(game(), NO_WIN);
    // Without a win the delay is still 1 ms, not zero.
    EXPECT_EQ(machine().show().getSpinDelay(), 1ms);
}

TEST_F(VideoSpin, ARangedLineShowRepeatsItsRangeAndWindsDownOnATick) {
    open();
    spin(game(), Matrix({8, 8, 8, 2, 5}, {9, 9, 9, 4, 6}, {7, 7, 7, 1, 3}));
    const std::vector<LinePayout>& payouts = machine().lastSpinResponse->payout.payouts;
    // The range 2 to 3 used below needs at least three payouts.
    ASSERT_GE(payouts.size(), 3U);
    const auto shownLines = [&] {
        std::vector<int> shown;
        // Counts from 1, as the range given to startLinesShow does, so payouts[index - 1] is the
        // line with that position in the show.
        for (std::size_t index = 1; index <= payouts.size(); ++index) {
            if (game().sees(fmt::format("winningLine{}", payouts[index - 1].lineDetails.number)))
                shown.push_back(static_cast<int>(index));
        }
        return shown;
    };

    // Ends the show that the spin itself began, so that the callback set below hears only the
    // ranged one.
    machine().lineDrawing.stopLinesShow();
    EXPECT_THAT(shownLines(), ElementsAre());
    std::vector<int> heard;
    machine().lineDrawing.lineIteratorCallback = [&](int index) { heard.push_back(index); };
    machine().startLinesShow(600ms, 2, 3);
    std::vector<int> ticks;
    // Moves the samples to the middle of a tick, away from the moment at which the lines change.
    game().wait(300ms);
    // Samples at 300, 900, 1500, 2100 and 2700 ms, and the last wait ends at 3300. Ticks at 1200,
    // 1800, 2400 and 3000 ms therefore make the four calls expected below; a 4 is the index just
    // past the range, which then wraps to 2.
    for (int tick = 0; tick < 5; ++tick, game().wait(600ms)) ticks.push_back(shownLines().at(0));
    EXPECT_THAT(ticks, ElementsAre(2, 3, 2, 3, 2));
    // From the second pass on, with the index before it wraps.
    EXPECT_THAT(heard, ElementsAre(4, 3, 4, 3));

    bool stopped = false;
    machine().lineDrawing.stopLinesShow([&] { stopped = true; });
    heard.clear();
    const double wait = timeUntil([&] { return stopped; });
    // The stop was asked for 300 ms into a tick, so the wait plus 300 must be a multiple of 600. A
    // wait of 900 ms gives 1200, for example.
    EXPECT_NEAR(std::fmod(wait + 300, 600), 0, SLACK) << "the frames go on a tick, " << wait << " ms on";
    EXPECT_THAT(shownLines(), ElementsAre());
    // After a wait of 900 ms, 900 / 600 gives one call: the tick at 300 ms calls back and the one
    // at 900 ms clears the lines.
    EXPECT_EQ(heard.size(), static_cast<std::size_t>(wait / 600)) << "the tick that clears calls no one";
}

TEST_F(VideoSpin, FreeSpinsRunFromTheScatterShowToTheEndOverlay) {
    open();
    spin(game(), THREE_SCATTERS);
    game().waitForNode("scatterFrame");
    EXPECT_EQ(game().device().audio.timesPlayed("scatter"), 1);
    // Read after the triggering spin has been staked and paid, so later differences are the gain
    // of the free spins alone.
    const Credits before = game().user().balance;
    // The queue holds 1 + 1 + 22 = 24 grids: the 12 free spins awarded first and the 12 that the
    // second THREE_SCATTERS adds.
    force(game(), MEGA_WIN);
    force(game(), THREE_SCATTERS);
    force(game(), NO_WIN, 22);
    startFreeSpins(game());
    EXPECT_FALSE(game().sees("scatterFrame"));
    waitForReels(game());
    EXPECT_THAT(stages(), ElementsAre("enableGlassPane", "ASIA_scatter_win", "freeSpinsStart",
                                      "disableGlassPane", "finalStageOfShow", "finalStageOfShow"));
    EXPECT_TRUE(machine().freeSpinPanel.isShown());
    // One of the 12 is used up, which leaves 11. The next spin takes one more and adds 12: 11 - 1
    // + 12 = 22.
    EXPECT_EQ(shown("freeSpinsCountLabel"), 11);
    waitForReels(game());
    EXPECT_EQ(shown("freeSpinsCountLabel"), 22);

    game().waitForOverlay(FREE_SPINS_END_OVERLAY.name, 120s);
    // More scatters during a run lengthen it without playing its start stage again.
    EXPECT_THAT(stages(), testing::Not(testing::Contains("freeSpinsStart")));
    game().wait(1s);
    // The triggering spin and 24 free ones.
    EXPECT_EQ(spins(), 25);
    EXPECT_GT(game().user().balance, before);
    // Holds only because free spins take no stake; otherwise the balance would have grown by less
    // than the amount shown.
    EXPECT_EQ(shown("amountWonLabel"), game().user().balance - before);
    game().tap("shareBtn");
    // Sharing asks for a login first, and the question about the post comes after it.
    game().answerAlert("Log in");
    EXPECT_THAT(game().waitForAlert().message, testing::EndsWith(" Credits in Asia slot machine!"));
    game().answerAlert("Post");
    waitUntilIdle(game());
    EXPECT_FALSE(machine().freeSpinPanel.isShown());
    // An ordinary spin after the run must not show the run's winnings again.
    spin(game(), NO_WIN);
    EXPECT_THAT(stages(), testing::Not(testing::Contains("freeSpinWinnings")));
}

TEST_F(VideoSpin, ARunThatWonNothingEndsWithoutItsOverlay) {
    open();
    playAllButTheLastFreeSpin(game());
    // The twelfth free spin. With it the whole run has paid nothing, so there is no sum for an end
    // overlay to show.
    force(game(), NO_WIN);
    waitForReels(game());
    waitUntilIdle(game());
    EXPECT_EQ(game().overlay(), "");
    EXPECT_FALSE(game().sees("glassPane"));
}

TEST_F(VideoSpin, TheTeaseHoldsBackTheLinesAndTheNextAutoSpin) {
    open();
    startAutoSpin(TWO_SCATTERS_AND_A_LINE);
    EXPECT_TRUE(game().sees("scatterFrame"));
    // The machine already counts as idle while the tease runs, so idleness does not tell that the
    // lines have been shown.
    EXPECT_TRUE(machine().isIdle());
    EXPECT_NEAR(timeUntil([&] { return game().sees("winningLine1"); }), 1800, SLACK);
    EXPECT_FALSE(game().sees("scatterFrame"));
    // The next auto spin must not have started by the time the lines appear, 1.8 s after the reels
    // stopped.
    EXPECT_EQ(spins(), 1);
    waitForReels(game());
    EXPECT_EQ(spins(), 2);
}

TEST_F(VideoSpin, ASpinDuringTheTeaseEndsIt) {
    open();
    spin(game(), TWO_SCATTERS_AND_A_LINE);
    force(game(), NO_WIN);
    game().tap("spinBtn");
    EXPECT_FALSE(game().sees("scatterFrame"));
    // Drops what was printed up to the tap, so that a later line could only come from a timer
    // still running after it.
    game().device().console.lines.clear();
    game().wait(5s);
    EXPECT_FALSE(game().device().console.printed("ASIA_CUSTOM_UI_LOGIC: V.FINAL STAGE TIMER CALLED"));
}

TEST_F(VideoSpin, TheTeaseStartsNoFreeSpinBehindAWaitingAlert) {
    Launch how = player();
    // This replaces the save step from player() and does not add to it, so gotBonusForRateApp is
    // not set here as it is in the other tests.
    how.save = [](UserRecord& user) { user.rateUsSpin = 2; };
    open("asia", how);
    spin(game(), THREE_SCATTERS);
    force(game(), TWO_SCATTERS);
    startFreeSpins(game());
    game().waitForAlert();
    // Much longer than a tease lasts. The count stays at two, the triggering spin and the first
    // free one, until the alert is answered.
    game().wait(10s);
    EXPECT_EQ(spins(), 2);
    game().answerAlert("Not now");
    waitForReels(game());
    EXPECT_EQ(spins(), 3);
}

TEST_F(VideoSpin, ATeaseOnTheLastFreeSpinShowsItsLinesBeforeTheEndOverlay) {
    open();
    playAllButTheLastFreeSpin(game());
    force(game(), TWO_SCATTERS_AND_A_LINE);
    waitForReels(game());
    game().waitForNode("winningLine1");
    // The lines are in view and the end overlay has not come yet; the next wait shows that it does
    // follow.
    EXPECT_EQ(game().overlay(), "");
    game().waitForOverlay(FREE_SPINS_END_OVERLAY.name);
}

TEST_F(VideoSpin, AutoSpinThatIsStoppedWhileTheLinesWindDownSpinsNoMore) {
    open();
    startAutoSpin(LINE_WINS);
    // From here on the lines wind down and the next auto spin is due, which is the moment the tap
    // has to hit.
    game().waitUntil([&] { return game().device().console.printed("V.FINAL STAGE TIMER CALLED"); });
    // If the second spin had already begun, the tap would come too late to show anything.
    ASSERT_EQ(spins(), 1);
    game().tap("autoSpinBtn");
    game().wait(10s);
    EXPECT_EQ(spins(), 1);
}

TEST_F(VideoSpin, StillSymbolsPulseAndAWildThatResetsIsNotWaitedFor) {
    open("zevaz_izori");
    spin(game(), Matrix({2, 4, 7, 2, 5}, {1, 13, 1, 4, 6}, {3, 6, 8, 5, 3}));
    game().wait(150ms);
    // The symbol rests at a scale of 0.875 and is 0.08 larger at this point of its pulse.
    EXPECT_NEAR(cell(2, 1).xScale, 0.875 + 0.08, 0.01);
    ASSERT_TRUE(cell(2, 2).isPlaying());
    bool stopped = false;
    machine().lineDrawing.stopLinesShow([&] { stopped = true; });
    EXPECT_FALSE(cell(2, 2).isPlaying());
    // The stop came at 150 ms, so 450 more reach the tick at 600 ms. The wild was halted at once
    // and adds nothing to the wait.
    EXPECT_NEAR(timeUntil([&] { return stopped; }), 450, SLACK);
    EXPECT_DOUBLE_EQ(cell(2, 1).xScale, 0.875);
}

TEST_F(VideoSpin, CardsTurnOverAndAreWaitedForUnlessASpinCutsIn) {
    open("video_poker");
    const Matrix threeCards({2, 4, 7, 2, 5}, {1, 1, 1, 4, 6}, {3, 6, 5, 7, 3});
    spin(game(), threeCards);
    game().wait(400ms);
    bool stopped = false;
    machine().lineDrawing.stopLinesShow([&] { stopped = true; });
    // 520 ms into the show the card is past its edge, and its negative scale shows it mirrored in
    // mid-turn.
    game().wait(120ms);
    EXPECT_LT(cell(2, 1).xScale, 0) << "the stop pulled a turning card back to its face";
    game().wait(130ms);
    EXPECT_TRUE(game().sees("symbolBack"));
    // The wait starts at 400 + 120 + 130 = 650 ms, so it ends no earlier than about 1200 ms, once
    // the cards have turned back.
    EXPECT_GE(timeUntil([&] { return stopped; }), 550 - SLACK);
    EXPECT_DOUBLE_EQ(cell(2, 1).xScale, 0.875);

    spin(game(), threeCards);
    game().wait(500ms);
    // Unlike a stop, a new spin does not wait: it catches the cards in mid-turn and must put each
    // symbol back to its resting scale.
    spin(game(), NO_WIN);
    EXPECT_FALSE(game().sees("symbolBack"));
    for (const ReelSymbol* symbol : machine().reels.all()) EXPECT_DOUBLE_EQ(symbol->sprite()->xScale, 0.875);
}

TEST_F(VideoSpin, TheDoubleGameLeavesNoShowBehindAndItsGainIsBookedOnce) {
    open();
    spin(game(), TWO_SCATTERS_AND_A_LINE);
    const Credits balance = game().user().balance;
    game().tap("doubleBtn");
    const DoubleGameParams given = opened(DOUBLE_GAME);
    EXPECT_EQ(given.currentWin, 60);
    // The win of 60 was booked by the spin itself, so of the 240 only 240 - 60 = 180 is added.
    game().app().userFacadeService->addCredits(180);  // as the double game books it
    game().gotoScene(given.machineScene.with({.doubleGameResult = DoubleGameResult{240}}));
    game().waitForScene(VIDEO_MACHINE_SCENE.name);
    // Entering the scene a second time would reveal a result that is kept and booked again.
    game().gotoScene(VIDEO_MACHINE_SCENE.with({.cameFromWheelScene = true}));
    // Long enough for a tease or a line show left over from before to appear.
    game().wait(3s);
    EXPECT_EQ(game().user().balance, balance + 180);
    EXPECT_EQ(shown("balanceLabel"), balance + 180);
    EXPECT_FALSE(isEnabled("doubleBtn") || game().sees("scatterFrame") || game().sees("winningLine1"));
}

TEST_F(VideoSpin, AutoSpinGoesOnAfterTheDoubleGame) {
    open();
    startAutoSpin(ONE_LINE);
    game().tap("doubleBtn");
    const DoubleGameParams given = opened(DOUBLE_GAME);
    // More grids than the two spins that are checked, so an extra auto spin would still find a
    // forced one.
    force(game(), NO_WIN, 5);
    game().app().userFacadeService->addCredits(40 - 20);  // as the double game books it
    game().gotoScene(given.machineScene.with({.doubleGameResult = DoubleGameResult{40}}));
    game().waitForScene(VIDEO_MACHINE_SCENE.name);
    game().waitUntil([&] { return spins() == 3; }, "two more auto spins");
    EXPECT_TRUE(machine().state.autoSpinModeOn);
    // The first spin's stake and win cancel out at 1000; the doubling adds 20 and two more stakes
    // take 40, which leaves 980.
    EXPECT_EQ(game().user().balance, 1000 + (40 - 20) - 2 * 20);  // the doubled win, two stakes
}

TEST_F(VideoSpin, NothingOfOneMachineReachesTheNext) {
    open();
    spin(game(), TWO_SCATTERS_AND_A_LINE);
    game().tap("lobbyBtn");
    game().waitForScene("scenes.lobby");
    game().enterMachine("zevaz_izori");
    EXPECT_EQ(shown("linesLabel"), 15);
    // Read only to clear the stages that "asia" left, so the check below sees those of the new
    // machine.
    stages();
    spin(game(), TWO_SCATTERS);
    EXPECT_THAT(stages(), testing::Contains("ZEVAZ_IZORI_2_scatter_win"));
}

/// The first machine that level `to` opens and the level before it does not, if any.
std::optional<int> machineOpenedAt(const ApplicationData& data, int to) {
    const std::vector<int> before = data.getMachinesAvailableForLevel(to - 1);
    for (const int machine : data.getMachinesAvailableForLevel(to))
        if (std::ranges::count(before, machine) == 0) return machine;
    return std::nullopt;
}

// A status may change with any spin, but only a level-up that shows a new machine redraws the button.
TEST_F(VideoSpin, ALevelUpRedrawsTheVipButtonOnlyWhenItShowsANewMachine) {
    struct Case {
        const char* what;
        bool opensMachine;
        bool noAvatars;
        bool redrawn;
    };
    for (const Case& level :
         {Case{"a new machine", true, false, true}, Case{"a new machine, not shown", true, true, false},
          Case{"no new machine", false, false, false}}) {
        SCOPED_TRACE(level.what);
        Launch how = player();
        if (level.noAvatars) how.settings = {"NO_AVATARS_ON_NEW_LEVEL=true"};
        open("asia", how);
        const ApplicationData& data = game().app().shared.appData;
        // The player starts at level 30, so 31 is the first level to try. The loop moves on until
        // a level does, or does not, open a machine, as the case demands.
        int to = 31;
        while (machineOpenedAt(data, to).has_value() != level.opensMachine) ++to;
        game().changeUser([&](UserRecord& user) {
            // levels[to - 2] is the experience at which level `to` begins, so for 31 it is
            // levels[29]. One point less lets the next spin cross it.
            user.experience = data.levels[to - 2] - 1;
            // Enough points for the highest status in every case, so only the redraw decides
            // whether the button shows it.
            user.statusPoints = data.statusPointsNeededForStatus.back();
        });
        spin(game(), NO_WIN);
        ASSERT_EQ(game().user().level, to);
        const std::optional<int> shownMachine = level.noAvatars ? std::nullopt : machineOpenedAt(data, to);
        EXPECT_TRUE(game().waitForNode(shownMachine ? fmt::format("congrats_machine_{}", *shownMachine)
                                                    : std::string("congrats_hole")));
        waitUntilIdle(game());

        // A button that is not redrawn still has the Bronze picture from when the machine was
        // opened.
        const std::string_view status = statusName(level.redrawn ? Status::Platinum : Status::Bronze);
        const std::string frame =
            fmt::format("VIP_{}{}", status, machine().options.vipRestsOnPushedFrame ? "_pushed" : "");
        EXPECT_EQ(dynamic_cast<stage::Button&>(*game().find("vipBtn")).image()->frame(),
                  machine().imageSheet.frame(frame));
    }
}

TEST_F(VideoSpin, TestSpinsSkipTheOverlaysAndKeepStatistics) {
    Launch how = player();
    how.settings = {"TEST_SPINS=true"};
    open("asia", how);
    EXPECT_TRUE(game().seesText("PAYBACK %: 0"));
    force(game(), THREE_SCATTERS);
    force(game(), ONE_LINE);
    // With the two grids above this makes 13: one paid spin and its 12 free ones.
    force(game(), NO_WIN, 11);
    game().tap("spinBtn");
    game().wait(3s);
    EXPECT_TRUE(machine().isIdle());
    // The free ONE_LINE pays 60, where a paid one pays 20, and 100 + 60 = 160. Against the 20
    // spent that is 800 %, and 12 of 13 spins is 92 %, rounded down.
    EXPECT_THAT(game().texts(),
                ElementsAre("TOTAL SPINS: 13", "NORMAL SPINS: 1", "FREE SPINS: 12", "TOTAL SPENT: 20",
                            "TOTAL WINNINGS: 160", "PAYBACK %: 800", "STD PAYOUTS: 100",
                            "FREE SPIN PAYOUTS: 60", "FREE SPINS AS % OF TOTAL SPINS: 92"));
}

}  // namespace
}  // namespace slots::tour::video_play
