/*
 * Runs the classic and video double games through a headless harness and compares the player's
 * saved balance with the cards and wins on screen. Each round starts with winAndDouble, which
 * yields the win being gambled, and then the helpers pick or guess until the deal is decided. The
 * balance read at that point already contains the win, so the expected changes are counted from
 * there: a loss is minus one win, and a doubled win adds only what exceeds it. Classic outcomes
 * are left to chance, so those tests repeat visits until enough different results have turned up.
 */
#include "scenes/routes/double_game.hpp"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "tour/double_game_play.hpp"

namespace slots::tour {
namespace {

using namespace double_game_play;
using enum GambleOutcome;

const Launch RICH{.level = 30, .balance = Credits{1'000'000}};

/// Plays on until a loss or the second win, and checks the money against the cards that were shown.
void playClassicVisit(Harness& game, Credits win, std::string_view machineScene,
                      std::map<std::string, int>& seen) {
    // The win under risk is already part of this balance, which is why a loss is expected at
    // before - win and a first double at before + win.
    const Credits before = game.user().balance;
    int wins = 0;
    for (int riskStep = 1; wins < 2; ++riskStep) {
        waitForTurn(game);
        EXPECT_THAT(game.texts(), testing::Contains(std::to_string(riskStep)));
        // Rotates through the four cards: steps 1, 2, 3 and 4 pick cards 2, 3, 4 and 1. Draws use
        // up a step too, so the risk step can run past the number of wins.
        const GambleOutcome outcome = pick(game, riskStep % 4 + 1);
        if (outcome == lost) {
            ++seen[wins > 0 ? "loss after a win" : "loss"];
            // The same amount holds after an earlier win. With a win of 50 the first double brings
            // the balance to before + 50, and losing the 100 at stake leaves before - 50.
            EXPECT_EQ(game.user().balance, before - win) << "saved before the machine is back";
            game.waitForScene(machineScene);
            EXPECT_EQ(game.user().balance, before - win);
            return;
        }
        ++seen[outcome == won ? "win" : "draw"];
        // The comparison adds 1 for a win and 0 for a draw, so a draw leaves the stake and the
        // expected balance as they were.
        wins += outcome == won;
        EXPECT_EQ(shownWin(game), win * (1 << wins));
        // One win shows 2 x win, of which one share was there before, so the gain is 1 x win. Two
        // wins show 4 x win and gain 3 x win.
        EXPECT_EQ(game.user().balance, before + win * ((1 << wins) - 1)) << "saved as it is won";
    }
    waitForTurn(game);
    game.tap("takeBtn");
    game.waitForScene(machineScene);
    ++seen["take"];
    EXPECT_EQ(game.user().balance, before + win * 3);
}

TEST(ClassicDoubleGame, PaysWhatTheCardsShow) {
    Harness game(RICH);
    game.enterMachine("kolobok");
    std::map<std::string, int> seen;
    // Five labels can turn up: loss, loss after a win, win, draw and take. The visits go on until
    // each has been seen, with 200 as the limit that keeps an unlucky run finite.
    for (int visit = 0; visit < 200 && seen.size() < 5; ++visit)
        playClassicVisit(game, winAndDouble(game), CLASSIC_MACHINE_SCENE.name, seen);
    EXPECT_EQ(seen.size(), 5U);
    // Indexing the map would insert a label that is absent, so these lookups come after the size
    // check.
    EXPECT_EQ(game.device().analytics.count("DoubleGame_User_won"), seen["win"]);
    EXPECT_EQ(game.device().analytics.count("DoubleGame_Draw"), seen["draw"]);
}

TEST(ClassicDoubleGame, ReturnsToAVideoMachineThatOpenedIt) {
    Harness game(RICH);
    game.enterMachine("asia");
    std::map<std::string, int> seen;
    for (int visit = 0; visit < 200 && seen.size() < 5; ++visit) {
        const Credits win = winAndDouble(game);
        // Swaps the double game opened from the video machine for the classic one, handing over
        // the same win and the scene to go back to. The visit then has to end in the video
        // machine.
        game.gotoScene(
            CLASSIC_DOUBLE_GAME_SCENE.with({.currentWin = win, .machineScene = VIDEO_MACHINE_SCENE}));
        playClassicVisit(game, win, VIDEO_MACHINE_SCENE.name, seen);
    }
    EXPECT_EQ(seen.size(), 5U);
}

TEST(ClassicDoubleGame, TheTavernRevealsTheOtherCardsInTurnAndIgnoresTouchesMeanwhile) {
    Harness game(RICH);
    game.enterMachine("tavern");
    winAndDouble(game);
    pick(game, 2, "tavern");
    for (const char* next : {"face1", "face3", "face4"}) {
        // Each further card is expected between 350 and 467 ms after the one before it, so the
        // last one shows about 1.4 seconds after the pick.
        game.wait(350ms);
        EXPECT_FALSE(game.sees(next));
        game.wait(117ms);
        EXPECT_TRUE(game.sees(next));
    }
    game.tap("userCard3");
    game.tap("takeBtn");
    // The one touch counted is the pick itself. The taps on card 3 and on Take come while the
    // reveal is running and must leave no trace.
    EXPECT_EQ(game.device().analytics.count("DoubleGame_User_Card_Touch"), 1);
    EXPECT_EQ(game.device().analytics.count("DoubleGame_Take_Win_Btn"), 0);
    EXPECT_EQ(game.device().audio.timesPlayed("cans"), 5);
    EXPECT_EQ(game.device().audio.timesPlayed("cards"), 0);
}

TEST(VideoDoubleGame, ATakePaysTheDoubledWinAndALossCostsTheSpinsWin) {
    for (const char* edition : {"ombrel", "tarvik"}) {
        Harness game({.edition = edition, .balance = Credits{100'000}});
        game.enterMachine("asia");
        // The change is in units of the spin's win. Three wins double it to 8 x win, and one share
        // was already in the balance, so a take gives 7; a loss gives -1 however many wins came
        // first.
        for (const auto& [wins, takes, change] : {std::tuple{0, true, 0}, {3, true, 7}, {3, false, -1}}) {
            const Credits win = winAndDouble(game);
            const Credits before = game.user().balance;
            for (int count = 0; count < wins; ++count) guess(game, won);
            waitForTurn(game);
            takes ? game.tap("takeBtn") : guess(game, lost);
            game.waitForScene(VIDEO_MACHINE_SCENE.name);
            EXPECT_EQ(game.user().balance, before + win * change) << edition;
        }
    }
}

/// Plays deals until one is won or lost. The video game is told which.
GambleOutcome decideADeal(Harness& game, GambleOutcome wanted) {
    if (game.scene() == VIDEO_DOUBLE_GAME_SCENE.name) {
        guess(game, wanted);
        return wanted;
    }
    // Starting from a draw makes the loop pick at least once, and the drawn deals that follow are
    // simply played again.
    GambleOutcome outcome = draw;
    while (outcome == draw) outcome = pick(game, 1);
    return outcome;
}

TEST(DoubleGames, AnAppKilledOnceADealIsDecidedKeepsItsOutcome) {
    // The classic game shows the card at once; the video game turns it for two seconds first.
    for (const char* machine : {"kolobok", "asia"}) {
        Harness game(RICH);
        game.enterMachine(machine);
        const std::string machineScene = game.scene();
        std::set<GambleOutcome> killedAfter;
        // Even visits ask for a loss and odd ones for a win. The classic game ignores the wish, so
        // the loop runs until both outcomes have been met, for at most 40 visits.
        for (int visit = 0; visit < 40 && killedAfter.size() < 2; ++visit) {
            const Credits win = winAndDouble(game);
            const Credits before = game.user().balance;
            const GambleOutcome outcome = decideADeal(game, visit % 2 == 0 ? lost : won);
            if (machineScene == VIDEO_MACHINE_SCENE.name) {
                // Stops inside the two seconds of the card's turn, when the screen must still show
                // the old win although the outcome is already decided.
                game.wait(1500ms);
                EXPECT_EQ(shownWin(game), win) << "not turned yet";
            }
            // Nothing waits for the return to the machine here, so the balance after the restart
            // can only come from what was saved when the deal was decided.
            game.restart();
            EXPECT_EQ(game.user().balance, before + (outcome == won ? win : -win)) << machine;
            killedAfter.insert(outcome);
            game.enterMachine(machine);
        }
        EXPECT_EQ(killedAfter.size(), 2U) << machine;

        Credits beforeTheSpinsWin;
        // A lost deal ends the visit, so a new spin win is needed each time until one deal is won.
        for (bool hasWon = false; !hasWon;) {
            const Credits win = winAndDouble(game);
            // Taking the win off gives the balance without it. With a win of 50 doubled once, the
            // Take shows 100 and the final balance must be this value plus 100.
            beforeTheSpinsWin = game.user().balance - win;
            hasWon = decideADeal(game, won) == won;
            if (!hasWon) game.waitForScene(machineScene);
        }
        waitForTurn(game);
        const Credits taken = shownWin(game);
        game.tap("takeBtn");
        game.restart();
        EXPECT_EQ(game.user().balance, beforeTheSpinsWin + taken)
            << "a Take cut off on its way to " << machine;
    }
}

TEST(VideoDoubleGame, TheRowOfLastCardsOutlivesAVisit) {
    Harness game({.edition = "ombrel", .level = 30});
    game.enterMachine("asia");
    const auto row = [&] {
        std::vector<Suit> suits;
        for (int slot = 1; slot <= 5; ++slot)
            suits.push_back(suitOf(game, "lastCard" + std::to_string(slot)));
        return suits;
    };
    winAndDouble(game);
    std::vector<Suit> expected = row();
    const auto turn = [&](GambleOutcome outcome) {
        // The suit of the winning card is read before the guess, while it still belongs to the
        // current deal. It goes to the front and the oldest of the five drops out.
        expected.insert(expected.begin(), suitOf(game, "winningCard"));
        expected.pop_back();
        guess(game, outcome);
        // Long enough for the card's turn of two seconds to finish before the row is read.
        game.wait(2600ms);
    };
    turn(won);
    const std::vector<Suit> afterWin = row();
    EXPECT_EQ(afterWin, expected);
    turn(lost);
    // After a loss the row on screen stays as it was after the win. The lost card is already in
    // expected and has to appear on the next visit.
    EXPECT_EQ(row(), afterWin);

    game.waitForScene(VIDEO_MACHINE_SCENE.name);
    winAndDouble(game);
    EXPECT_EQ(row(), expected);
}

}  // namespace
}  // namespace slots::tour
