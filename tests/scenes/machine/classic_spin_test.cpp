/*
 * Follows classic spins from the stake to the last stage of the show: reel timing, winning lines,
 * celebrations, jackpot, free spins, bonus games, keys, the rating question, the double game and
 * music. A test forces a grid, spins, and checks the order of the stages along with the saved
 * balance and the labels. The saved balance and the balance label are checked separately, because
 * a win can be booked before it is shown. Where another scene takes part, the test reads the
 * parameters it was given and then returns through comeBack with a result.
 */
#include "content/i18n_service.hpp"
#include "scenes/machine/classic_fixture.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/social/rate_app_service.hpp"
#include "services/spin/bonus_game_service.hpp"

namespace slots::tour::classic_play {
namespace {

using testing::ElementsAre;
using ClassicSpin = ClassicMachineTest;

// The arguments are rows, read from the first reel to the fifth, so each row here begins with
// three equal symbols.
constexpr Matrix THREE_LINES({9, 9, 9, 5, 6}, {8, 8, 8, 6, 7}, {7, 7, 7, 5, 6});
// Three 2s lie scattered at (1,1), (1,3) and (3,5), and the middle row begins with three 5s, so a
// spin brings the bonus game and a line win together.
constexpr Matrix BONUS_AND_WIN({2, 6, 2, 8, 9}, {5, 5, 5, 8, 9}, {9, 6, 7, 8, 2});

void playSlowly(UserRecord& user) {
    user.settings.fastPlayOn = false;
}

TEST_F(ClassicSpin, ReelsLandOnTheResultInTheirFrames) {
    // The numbers are the frames, counted from doSpin, in which the five reels are heard to stop;
    // one list is for fast play and one for slow.
    for (const auto& [fast, soundFrames] :
         {std::pair{true, std::vector{40, 50, 62, 75, 87}}, {false, {89, 105, 120, 136, 155}}}) {
        open("kolobok", 1000, [fast](UserRecord& user) { user.settings.fastPlayOn = fast; });
        force(game(), SMALL_WIN);
        machine().doSpin();
        EXPECT_FALSE(game().device().idleTimer.enabled);
        EXPECT_TRUE(game().app().loggingService->getAppFlowBuffer().ends_with(
            "MACHINE_updateButtonsRelatedToSpinEnabledState>MACHINE_shouldEnableButtons>"
            "MACHINE_shouldEnableWheelTouch>MACHINE_shouldEnableDoubleBtn>MACHINE_setEnabledDoubleBtn"));
        EXPECT_EQ(shown("balanceLabel"), 975);

        std::vector<int> heard;
        int frame = 0;
        const auto& played = game().device().audio.played;
        // The count of sounds is taken again before each step, so a frame is noted when something
        // new was played in it. At most one entry per frame is made, and none after the fifth, so
        // later sounds of the show do not count.
        for (std::size_t known = played.size(); machine().state.machineSpinning; known = played.size()) {
            game().step();
            ++frame;
            if (played.size() > known && heard.size() < REELS) heard.push_back(frame);
        }
        EXPECT_EQ(heard, soundFrames);
        // Spinning ends two frames after the last reel is heard: frame 89 in fast play and frame
        // 157 in slow play.
        EXPECT_EQ(frame, soundFrames.back() + 2);
        EXPECT_TRUE(game().device().idleTimer.enabled);
        for (int row = 1; row <= ROWS; ++row) {
            for (int reel = 1; reel <= REELS; ++reel) {
                const ReelSymbol& symbol = machine().reels.at(row, reel);
                EXPECT_TRUE(symbol.shows(SMALL_WIN.getElement(row, reel))) << row << "," << reel;
                // Symbols stand 76 apart across and 75 apart down, so row 1 on reel 1 lies at (90,
                // 76).
                EXPECT_EQ(symbol.sprite()->localToContent(), (Point{14.0 + 76 * reel, 1.0 + 75 * row}));
            }
        }
    }
}

TEST_F(ClassicSpin, AnAlwaysAnimatedSymbolRestsTwoToFourSecondsBetweenPlaysAfterManySpins) {
    // Nine top symbols that win nothing, as the second reel holds none.
    constexpr Matrix TOP_SYMBOLS({1, 5, 1, 6, 1}, {1, 7, 1, 8, 1}, {1, 6, 1, 7, 1});
    open();
    for (int turn = 0; turn < 30; ++turn) {
        spin(game(), TOP_SYMBOLS);
        ASSERT_EQ(machine().lastWin(), 0);
        // The pauses run from 0 to 2800 ms in steps of 700, so the next spin interrupts the
        // animation at different points. A timer left over from an earlier spin would show up
        // below as a rest that is too short.
        game().wait(Millis(700 * (turn % 5)));
    }
    struct Watch {
        bool playing = false;
        std::optional<Millis> endedAt;
    };
    const std::vector<ReelSymbol*> symbols = machine().reels.all();
    std::vector<Watch> watches(symbols.size());
    int plays = 0;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        game().step();
        for (std::size_t each = 0; each < symbols.size(); ++each) {
            // Both conditions are needed, since another symbol may be moving in the same place.
            const bool playing = symbols[each]->sprite()->isPlaying() && symbols[each]->shows(1);
            Watch& watch = watches[each];
            if (playing && !watch.playing) {
                ++plays;
                // The first play has no known end before it, so measuring starts with the second.
                // One frame of tolerance is allowed either way, because starts and ends are
                // noticed only at frame steps.
                if (watch.endedAt) {
                    const Millis rest = game().app().stage.now() - *watch.endedAt;
                    EXPECT_GE(rest, 2000ms - FRAME_TIME);
                    EXPECT_LE(rest, 4000ms + FRAME_TIME);
                }
            }
            if (!playing && watch.playing) watch.endedAt = game().app().stage.now();
            watch.playing = playing;
        }
    }
    // Without this the test would also pass if the symbols stood still and no rest was ever
    // measured.
    EXPECT_GT(plays, 10);
}

TEST_F(ClassicSpin, WinningLinesTakeTurnsAndSoundOnlyOnce) {
    open();
    spin(game(), THREE_LINES);
    const std::vector<LinePayout> wins = machine().lastSpinResponse->payout.payouts;
    ASSERT_GE(wins.size(), 3U);
    EXPECT_THAT(stages(), ElementsAre("finalStageOfShow"));
    // The sound of the first line has already been played at this point, so one is subtracted to
    // count it among the wins.
    const std::size_t soundsBefore = game().device().audio.played.size() - 1;
    // Moves to the middle of a turn. With steps of 800 ms the checks then stay clear of the moment
    // when the lines change.
    game().wait(400ms);
    // One turn more than there are wins: the last one shows the first line again, and the sound
    // count below proves that the repeat is silent.
    for (std::size_t turn = 0; turn <= wins.size(); ++turn) {
        for (const LinePayout& win : wins) {
            EXPECT_EQ(game().sees(fmt::format("winningLine{}", win.lineDetails.number)),
                      win == wins[turn % wins.size()]);
        }
        game().wait(turn < wins.size() ? 800ms : 0ms);
    }
    EXPECT_EQ(game().device().audio.played.size() - soundsBefore, wins.size());
    EXPECT_EQ(shown("winLabel"), machine().lastWin());
    EXPECT_EQ(shown("balanceLabel"), 975 + machine().lastWin());

    game().tap("spinBtn");
    EXPECT_FALSE(game().sees("winningLine1") || game().sees("winningLine2") || game().sees("winningLine3"));
}

TEST_F(ClassicSpin, ARefusedSpinLeavesTheReelsStill) {
    open("kolobok", 10);
    // Only the game's own copy of the user is raised. The spin button therefore accepts the tap,
    // while the saved balance of 10 cannot pay for 25 lines, and the label has to return to 10.
    game().app().shared.user.balance = 1000;
    game().tap("spinBtn");
    EXPECT_TRUE(machine().isIdle());
    EXPECT_TRUE(machine().state.spinButtonEnabled);
    game().wait(1s);
    EXPECT_EQ(shown("balanceLabel"), 10);
}

TEST_F(ClassicSpin, CelebrationsRunInOrderAndEndOnTheSavedBalance) {
    open("kolobok", 1000, playSlowly);
    // One point short of the next level, so the experience from this spin takes the player from 30
    // to 31.
    game().changeUser(
        [&](UserRecord& user) { user.experience = game().app().shared.appData.levels[29] - 1; });
    spin(game(), MEGA_WIN);
    const Millis start = game().app().stage.now();
    // The tap falls into the celebrations and must not start anything, which the spin count of one
    // confirms.
    game().tap("spinBtn");
    waitUntilIdle(game());
    // The three shows follow one another without overlap: 12.6 s, 4.9 s and 5.9 s make 23.4 s.
    EXPECT_NEAR((game().app().stage.now() - start) / 1ms, 12'600 + 4'900 + 5'900, 100);
    EXPECT_THAT(stages(), ElementsAre("enableGlassPane", "megaWin", "fiveOfAKind", "changeLevel",
                                      "disableGlassPane", "finalStageOfShow"));
    EXPECT_EQ(spins(), 1);
    EXPECT_EQ(shown("balanceLabel"), game().user().balance);
    EXPECT_EQ(shown("levelLabel"), 31);
    const auto& events = game().device().analytics.events;
    const auto achieved =
        std::ranges::find(events, "User_Achieved_Level", &platform::RecordingAnalytics::Event::name);
    ASSERT_NE(achieved, events.end());
    EXPECT_EQ(achieved->parameters.find("level")->dump(), R"("0031")");
}

TEST_F(ClassicSpin, TheJackpotIsSavedBeforeItsOverlayAndExcludesOtherWinShows) {
    open("kolobok", 1000, playSlowly);
    spin(game(), JACKPOT);
    // Read before the overlay is looked at, so the sum below shows that the jackpot was booked
    // without waiting for the player.
    const Credits saved = game().user().balance;
    const JackpotOverlayParams overlay = opened(JACKPOT_OVERLAY);
    EXPECT_EQ(saved, 975 + machine().lastWin() + overlay.jackpotWon);
    EXPECT_GE(overlay.jackpotWon, 10'000'000);
    overlay.functionToCallOnExit(700ms);
    waitUntilIdle(game());
    EXPECT_THAT(stages(), ElementsAre("enableGlassPane", "jackpot", "disableGlassPane", "finalStageOfShow"));
}

TEST_F(ClassicSpin, FreeSpinsRunByThemselvesAtThePaidStakeAndCanBeExtended) {
    open();
    spin(game(), FREE_SPINS);
    // The first free spin wins seven more. The results add up as one paid spin, this one and 13
    // without a win: 15 spins, of which 14 are free.
    force(game(), FREE_SPINS);
    force(game(), NO_WIN, 13);
    const Credits balance = game().user().balance;
    EXPECT_EQ(shown("freeSpinsCountLabel"), 7);
    waitForReels(game());
    const Credits secondWin = machine().lastWin();
    // Seven less the one just played, plus seven new ones, gives 13.
    EXPECT_EQ(shown("freeSpinsCountLabel"), 13);
    for (const char* button : {"increaseBetBtn", "maxBetBtn", "lobbyBtn", "storeBtn", "buffsBtn"})
        game().tap(button);
    game().drag("linesWheel", {23, 230});
    waitUntilIdle(game());

    EXPECT_EQ(spins(), 15);
    // The balance was read after the paid spin, so only the second win may be added; a stake taken
    // from a free spin would show here.
    EXPECT_EQ(game().user().balance, balance + secondWin);
    EXPECT_EQ(shown("totalBetLabel"), 25);
    EXPECT_FALSE(machine().freeSpinPanel.isShown());
    EXPECT_EQ(game().overlay(), "");
}

TEST_F(ClassicSpin, ABonusGameIsCreditedAndShownUnlessItsFirstPickFailed) {
    struct Case {
        BonusGameResult result;
        Credits win;
        bool hasOverlay;
    };
    open();
    // Picks are added up and multiplied by the stake: (2 + 5 + 10) * 50 = 850. A first pick of 0
    // still brings the overlay, while an empty list or a total of 0 brings none. A given total is
    // paid as it stands.
    for (const Case& each : std::vector<Case>{{{{2, 5, 10}, 50}, 850, true},
                                              {{{}, 25}, 0, false},
                                              {{{0}, 25}, 0, true},
                                              {{.totalWin = 0}, 0, false},
                                              {{.totalWin = 70}, 70, true}}) {
        const BonusGameOutcome outcome{.bonusGame1 = {3, LOST_PICK}};
        game().app().bonusGameService->forcedOutcomes().push(outcome);
        spin(game(), BONUS_GAME);
        const BonusGameParams trip = opened(bonusScene);
        EXPECT_EQ(trip.outcome, outcome);
        EXPECT_EQ(trip.totalBet, 25);

        const Credits before = game().user().balance;
        comeBack({.bonusGameResult = each.result});
        // The win is booked on the return itself, before the result overlay is closed.
        EXPECT_EQ(game().user().balance, before + each.win);
        EXPECT_EQ(machine().isIdle(), !each.hasOverlay);
        if (each.hasOverlay) opened(BONUS_RESULT_OVERLAY).onGoBackToGameBtnRelease();
        waitUntilIdle(game());
        EXPECT_FALSE(machine().glassPane.isVisible());
        EXPECT_EQ(shown("balanceLabel"), before + each.win);
    }
}

TEST_F(ClassicSpin, AfterABonusGameOnTheLastFreeSpinInputWaitsForTheFinalStage) {
    open("my_garage");
    spin(game(), FREE_SPINS);
    // Six spins without a win and the grid with the bonus make up the seven free spins, so the
    // bonus game falls on the last one. With the paid spin that is 8.
    force(game(), NO_WIN, 6);
    Matrix withKeys = BONUS_AND_WIN;
    // Puts 4s at row 1, reel 5 and row 3, reel 1, two places that neither the three 2s nor the
    // line of 5s use.
    withKeys.setElement(4, 1, 5);
    withKeys.setElement(4, 3, 1);
    force(game(), withKeys);
    opened(bonusScene);
    comeBack({.bonusGameResult = BonusGameResult{}});

    // The two keys are shown without the glass pane.
    for (const char* button : {"spinBtn", "doubleBtn", "lobbyBtn"}) game().tap(button);
    EXPECT_FALSE(machine().state.showingDialogsFinished);
    waitUntilIdle(game());
    EXPECT_EQ(spins(), 8);
    EXPECT_EQ(game().app().shared.customGarageData.totalKeys, 1);
    game().tap("doubleBtn");
    opened(doubleScene);
}

TEST_F(ClassicSpin, ThreeKeysLeadToTheKeysBonusAndTheRowIsRedrawnAfterIt) {
    open("my_garage");
    CustomGarageData& garage = game().app().shared.customGarageData;
    const auto keysShown = [&] { return game().find("keys")->asGroup()->numChildren(); };
    // The row already holds nine keys here, and the spin with two more must not make it longer.
    garage.totalKeys = 9;
    spin(game(), TWO_KEYS);
    waitUntilIdle(game());
    EXPECT_EQ(keysShown(), 9);

    // The result is dropped on purpose: it clears the stages of the previous spin, so the list
    // below covers this one alone.
    stages();
    spin(game(), THREE_KEYS);
    const BonusGameParams trip = opened(KEYS_BONUS_SCENE);
    EXPECT_EQ(trip.outcome.bonusGame1.size(), 5U);
    EXPECT_EQ(trip.totalBet, 25);
    // The stubbed bonus scene uses up no keys, so the test does it, and the row must follow when
    // the machine comes back.
    garage.totalKeys = 0;
    comeBack({.bonusGameResult = BonusGameResult{}});
    EXPECT_EQ(keysShown(), 0);
    EXPECT_FALSE(machine().glassPane.isVisible());
    EXPECT_THAT(stages(), ElementsAre("my_garage_3_or_more_keys", "my_garage_3_or_more_keys_afterwards",
                                      "finalStageOfShow"));
}

TEST_F(ClassicSpin, ARateQuestionThatIsDismissedCountsAsNo) {
    open("kolobok", 1000, [](UserRecord& user) { user.rateUsSpin = 1; });
    spin(game(), NO_WIN);
    game().wait(1s);
    // The machine waits for an answer. Dismissing the dialog has to count as one, or it would
    // never become idle again.
    EXPECT_FALSE(machine().isIdle());
    game().device().dialogs.dismissAll();
    waitUntilIdle(game());
    EXPECT_TRUE(game().device().pages.ratePages.empty());
}

TEST_F(ClassicSpin, TheRateBonusComesOnceAndKeepsASpinBookedMeanwhile) {
    open("kolobok", 1000, [](UserRecord& user) { user.rateUsSpin = 1; });
    spin(game(), NO_WIN);
    game().answerAlert(game().app().i18nService->getText("rateUsDialogYes"));
    waitUntilIdle(game());
    game().app().rateAppService->rateApp({});
    ASSERT_EQ(game().user().balance, 975);
    // The bonus is not in the balance yet at 975 and arrives while this spin is under way. Neither
    // booking may overwrite the other: 975 - 25 is 950, plus the win, plus 1000.
    spin(game(), SMALL_WIN);
    game().wait(1s);
    EXPECT_EQ(game().device().pages.ratePages.size(), 2U);
    EXPECT_EQ(spins(), 2);
    EXPECT_EQ(game().user().balance, 950 + machine().lastWin() + 1000);
    EXPECT_EQ(shown("balanceLabel"), game().user().balance);
}

TEST_F(ClassicSpin, TheDoubleGameIsOfferedOncePerWinAndItsGainIsBookedOnce) {
    open();
    spin(game(), NO_WIN);
    EXPECT_FALSE(isEnabled("doubleBtn"));
    spin(game(), SMALL_WIN);
    const Credits win = machine().lastWin();
    const Credits balance = game().user().balance;
    game().tap("doubleBtn");
    EXPECT_EQ(opened(doubleScene).currentWin, win);
    // The double game has booked its win itself.
    game().app().userFacadeService->addCredits(win * 3);
    comeBack({.doubleGameResult = DoubleGameResult{win * 4}});
    game().wait(1s);
    EXPECT_EQ(game().user().balance, balance + win * 3);
    EXPECT_EQ(shown("balanceLabel"), balance + win * 3);
    EXPECT_EQ(shown("winLabel"), win * 4);
    EXPECT_FALSE(isEnabled("doubleBtn"));

    // A finger that slides off must not freeze the button's state.
    spin(game(), SMALL_WIN);
    game().drag("doubleBtn", {240, 150});
    spin(game(), NO_WIN);
    EXPECT_FALSE(isEnabled("doubleBtn"));
}

TEST_F(ClassicSpin, MusicPlaysWhileThePlayerIsIdleAndFollowsTheSetting) {
    open();
    const platform::HeadlessAudio& audio = game().device().audio;
    game().wait(300ms);
    EXPECT_TRUE(audio.isSounding("music"));
    spin(game(), NO_WIN);
    // The two waits enclose the moment of return: silence at 4.9 s after the spin and music at 5.1
    // s.
    game().wait(4900ms);
    EXPECT_FALSE(audio.isSounding("music"));
    game().wait(200ms);
    EXPECT_TRUE(audio.isSounding("music"));
    // The first play came on entering and the second after the spin, so the third can only be a
    // repeat.
    game().waitUntil([&] { return audio.timesPlayed("music") == 3; }, "the music to repeat");

    game().tap("settingsBtn");
    const SettingsParams settings = opened(SETTINGS_OVERLAY);
    settings.onSoundOptionChangeFunction(false, true);
    EXPECT_FALSE(audio.isSounding("music"));
    EXPECT_FALSE(game().user().settings.gameMusicOn);
    settings.onSoundOptionChangeFunction(true, true);
    game().wait(300ms);
    EXPECT_TRUE(audio.isSounding("music"));
}

}  // namespace
}  // namespace slots::tour::classic_play
