/*
 * Plays hand-made grids through one VideoGame and compares each outcome with numbers worked out by
 * hand. A test opens a machine's parameters, queues in `forced` the draws it wants to fix, then
 * calls paidSpin and freeSpin in the order the game demands: a paid spin has to win a run before
 * free spins may be played, and the run has to be used up before the next paid spin. The run's
 * state lives in the game between calls, so the order of spins within a test is part of what it
 * checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/video/book_feature.hpp"
#include "rules/video/video_machines.hpp"

namespace slots::video {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The game is declared after the random source and the forced draws, so it is destroyed before
// them. Draws pushed after open() still reach the game, which is why tests can queue them between
// spins.
class VideoGameTest : public testing::Test {
protected:
    // Line awards are multiples of the 5 credits per line, while scatters, chests and the wheel
    // pay multiples of the total bet, 2 * 5 = 10.
    static constexpr Stake STAKE{.amountOfLines = 2, .betPerLine = 5};
    static constexpr int TOTAL_BET = 10;

    /// Sets aside the tuned awards and multipliers, which are free to change.
    static VideoMachineParams plain(std::string_view machine, int freeSpinMultiplier = 1) {
        VideoMachineParams params = paramsOf(machine);
        // Entry n - 1 belongs to n scatters, so three to five scatters give as many spins. The two
        // 9s would show up at once if one or two scatters wrongly started a run on a paid spin.
        // Machines with boats keep their own table.
        if (!params.boats) params.freeSpinsOnScatter = {9, 9, 3, 4, 5};
        params.wildMultiplier = 1;
        params.freeSpinMultiplier = freeSpinMultiplier;
        return params;
    }
    void open(VideoMachineParams params) { game.emplace(std::move(params), STRAIGHT_LINES, random, forced); }
    VideoOutcome paidSpin(const Matrix& grid) { return game->playPaidSpin(STAKE, grid); }
    VideoOutcome freeSpin(const Matrix& grid) { return game->playFreeSpin(grid); }

    // Queues the index before playing, because the spin draws it. The spin must belong to a run
    // with a keeper, since the dragon part is dereferenced, and it is returned by value because
    // the outcome is a temporary.
    DragonSpin dragonSpin(const Matrix& grid = NOTHING, int bonusIndex = 4) {
        forced.bonusIndex.push(bonusIndex);
        return *freeSpin(grid).features.dragon;
    }

    // A fixed seed makes the draws that are not forced repeat from run to run.
    Random random{1};
    ForcedDraws forced;
    std::optional<VideoGame> game;
};

// Follows a run of 3 + 4 spins: the third spin, the last of the first three, wins four more.
TEST_F(VideoGameTest, FreeSpinsAreCountedMultipliedAndWonAgain) {
    open(plain("asia", 3));
    EXPECT_EQ(paidSpin(scattered(12, 2)).freeSpinsAmount, 0);
    // Two scatters won no run, so a free spin is refused. The opposite also holds: a paid spin is
    // refused while free spins are left.
    EXPECT_THROW(freeSpin(NOTHING), std::logic_error);

    const VideoOutcome trigger = paidSpin(scattered(12, 3));
    EXPECT_EQ(trigger.payout.totalPayout, 5 * TOTAL_BET);
    EXPECT_TRUE(trigger.features.freeSpins.startsRun());
    EXPECT_THROW(paidSpin(NOTHING), std::logic_error);

    // Three 1s award 5, times 5 per line, times the run's multiplier of 3, makes 75.
    EXPECT_EQ(freeSpin(onLineOne({1, 1, 1, 2, 3})).payout.totalPayout, 5 * 5 * 3);
    freeSpin(NOTHING);
    const FreeSpinsProgress again = freeSpin(scattered(12, 4)).features.freeSpins;
    // The count is 3 - 3 + 4. Spins won on the last spin prolong the run, so it reports neither an
    // end nor a new start.
    EXPECT_EQ(again.freeSpinsLeft, 4);
    EXPECT_FALSE(again.startsRun() || again.endsRun());

    for (int spin = 0; spin < 3; ++spin) freeSpin(NOTHING);
    const FreeSpinsProgress last = freeSpin(NOTHING).features.freeSpins;
    EXPECT_TRUE(last.endsRun());
    // The index counts from 1 through the whole run, spins won on the way included.
    EXPECT_EQ(last.freeSpinIdx, 7);
    // 75 from the line and 20 * 10 * 3 = 600 from the four scatters. The 50 credits of the
    // triggering paid spin are not part of the run's winnings.
    EXPECT_EQ(last.freeSpinWinnings, 75 + 20 * TOTAL_BET * 3);

    const VideoOutcome next = paidSpin(onLineOne({1, 1, 1, 2, 3}));
    EXPECT_EQ(next.payout.totalPayout, 25);
    EXPECT_EQ(next.features.freeSpins.freeSpinWinnings, 0);
}

// With a table of its own, a free spin reads it from one scatter on, so one gives 1 and three give
// 7. Paid spins keep the ordinary table and its minimum of three. Six scatters lie beyond the five
// entries and give nothing.
TEST_F(VideoGameTest, TheFreeSpinsOwnTableCountsFromOneScatter) {
    VideoMachineParams params = plain("blood_lady");
    params.freeSpinsOnScatterDuringFreeSpins = {1, 2, 7, 8, 9};
    open(params);
    EXPECT_EQ(paidSpin(scattered(10, 1)).freeSpinsAmount, 0);
    EXPECT_EQ(paidSpin(scattered(10, 6)).freeSpinsAmount, 0);
    EXPECT_EQ(paidSpin(scattered(10, 3)).freeSpinsAmount, 3);
    EXPECT_EQ(freeSpin(NOTHING).freeSpinsAmount, 0);
    EXPECT_EQ(freeSpin(scattered(10, 1)).freeSpinsAmount, 1);
    EXPECT_EQ(freeSpin(scattered(10, 3)).freeSpinsAmount, 7);
}

TEST_F(VideoGameTest, OnlyAWinningGridIsDrawnAgainAndOnlyOnce) {
    VideoMachineParams params = plain("asia");
    // Emptying the table keeps runs from starting, as the next paid spin in the loop would then
    // throw.
    params.freeSpinsOnScatter = {};
    params.respinChance = 1;
    open(params);
    int winsAfterRespin = 0;
    for (int spin = 0; spin < 2000; ++spin) {
        const VideoOutcome& outcome = game->playPaidSpin(STAKE);
        if (outcome.creditsWon() == 0) continue;
        // With a chance of 1 a first winning grid is always replaced, so a win that remains must
        // come from the second grid.
        EXPECT_TRUE(outcome.respun);
        ++winsAfterRespin;
    }
    EXPECT_GT(winsAfterRespin, 0);
    // A win has to happen twice in a row, so a win rate p shrinks to about p * p. Fewer than 100
    // wins in 2000 spins means below 5 percent.
    EXPECT_LT(winsAfterRespin, 100);
    EXPECT_FALSE(paidSpin(scattered(12, 2)).respun);
}

TEST_F(VideoGameTest, ScattersTurnWildOnTheFreeSpinsOfVizezede) {
    open(plain("vizezede"));
    const Matrix grid = onLineOne({10, 11, 12, 8, 1});
    const VideoOutcome trigger = paidSpin(grid);
    EXPECT_EQ(trigger.slotmachineState, grid);
    EXPECT_EQ(trigger.creditsWon(), 0);

    const VideoOutcome outcome = freeSpin(grid);
    // The three scatters 10, 11 and 12 become 13, 14 and 15 and complete a line with the 8, for an
    // award of 125. They are still counted as scatters, hence three more spins. The same grid paid
    // nothing on the paid spin.
    EXPECT_EQ(outcome.slotmachineState, onLineOne({13, 14, 15, 8, 1}));
    EXPECT_EQ(outcome.creditsWon(), 125 * 5);
    EXPECT_EQ(outcome.freeSpinsAmount, 3);
}

TEST_F(VideoGameTest, EveryFreeSpinOfAMultiplierMachineDrawsItsOwn) {
    open(plain("gladiator"));
    forced.freeSpinMultiplier.push(20);
    forced.freeSpinMultiplier.push(3);
    // The paid spin reports 1 and leaves the queue alone, so the first free spin gets the 20 and
    // the second the 3.
    EXPECT_EQ(paidSpin(scattered(12, 3)).features.freeSpinMultiplier, 1);
    EXPECT_EQ(freeSpin(scattered(12, 2)).creditsWon(), 2 * TOTAL_BET * 20);
    EXPECT_EQ(freeSpin(NOTHING).features.freeSpinMultiplier, 3);
}

// Two symbols are queued, but the run must take only the 6. The scatters won during the run leave
// it in place, and the 7 waits for the next run.
TEST_F(VideoGameTest, TheBookKeepsItsSymbolForTheRunAndPaysItOutsideTheMultiplier) {
    open(plain("vastmire", 2));
    forced.chosenElement.push(6);
    forced.chosenElement.push(7);
    // The middle row holds an ordinary win of three 1s. Reels 2 and 4 each hold a 6 in the top
    // row, enough for the book to expand both.
    const Matrix grid({2, 6, 2, 6, 4}, {1, 1, 1, 2, 3}, BLANK);
    EXPECT_EQ(paidSpin(scattered(10, 3)).features.book->chosenElement, 6);
    EXPECT_EQ(freeSpin(scattered(10, 3)).features.book->chosenElement, 6);

    const VideoOutcome outcome = freeSpin(grid);
    EXPECT_EQ(outcome.slotmachineState, grid);
    EXPECT_EQ(outcome.payout.totalPayout, 5 * 5 * 2);
    // The two expanded reels pay on both played lines, 50 credits together, without the multiplier
    // of 2 that the line win of 5 * 5 * 2 gets. The reported grid itself stays unexpanded.
    EXPECT_EQ(outcome.payout.bonusPayout, 5 * TOTAL_BET);
    EXPECT_EQ(outcome.features.book->standardPayouts, 1);
    EXPECT_EQ(outcome.features.book->specialPayouts, 2);
    EXPECT_THAT(outcome.features.book->expandedReels.list(), ElementsAre(2, 4));
    // 400 credits from the three scatters won during the run, then 50 from the line and 50 from
    // the book.
    EXPECT_EQ(outcome.features.freeSpins.freeSpinWinnings, 20 * TOTAL_BET * 2 + 100);

    while (game->freeSpinsLeft() > 0) freeSpin(NOTHING);
    const VideoOutcome after = paidSpin(grid);
    EXPECT_FALSE(after.features.book || after.payout.bonusPayout);
    EXPECT_EQ(paidSpin(scattered(10, 3)).features.book->chosenElement, 7);
}

TEST_F(VideoGameTest, TheChosenSymbolLandsHalfAsOften) {
    // Symbols count from 1: the first falls from 0.2 to 0.1 and the other takes up the difference,
    // so the sum stays 1.
    EXPECT_THAT(adjustsymbolProbabilities(std::vector{0.2, 0.8}, 1),
                ElementsAre(testing::DoubleEq(0.1), testing::DoubleEq(0.9)));

    VideoMachineParams params = plain("vastmire");
    params.symbolProbabilitiesDuringFreeSpins.assign(10, 0.1);
    // One trigger must last for the 2000 spins of the loop.
    params.freeSpinsOnScatter.fill(2000);
    open(params);
    forced.chosenElement.push(9);
    paidSpin(scattered(10, 3));
    int landed = 0;
    for (int spin = 0; spin < 2000; ++spin)
        landed += game->playFreeSpin().slotmachineState.getElement(1, 1) == 9;
    // Halving 0.1 gives 0.05, or about 100 hits in 2000 spins. The standard deviation is near 10,
    // so the margin is three of them.
    EXPECT_NEAR(landed, 100, 30);
}

TEST_F(VideoGameTest, TheKeeperGivesSpinsBackUntilItsLastLifeAndTheRunEndsSoonAfter) {
    open(plain("black_dragon"));
    // A countdown is the number of turns the keeper holds before one costs a life: 1 gives Holds,
    // LosesLife, and 2 gives Holds, Holds, Leaves, as the second life is the last.
    for (const int countdown : {1, 2, 9}) forced.countdown.push(countdown);
    forced.endSpin.push(2);
    EXPECT_EQ(paidSpin(scattered(10, 4)).features.dragon->lifeCount, 2);

    using enum KeeperTurn;
    for (const KeeperTurn turn : {Holds, LosesLife, Holds, Holds, Leaves}) {
        EXPECT_EQ(dragonSpin().turn, turn);
        // A spin played against the keeper is given back, so the count stays at 4 even on the turn
        // it leaves.
        EXPECT_EQ(game->freeSpinsLeft(), 4);
    }
    const DragonSpin away = dragonSpin(NOTHING, DragonFeature::WHEEL_ROW);
    EXPECT_EQ(away.turn, Absent);
    EXPECT_FALSE(away.markedSymbol || away.wheel);
    EXPECT_EQ(game->freeSpinsLeft(), 3);
    // The end was drawn as the second spin after the keeper left. It clears the spins still left,
    // taking the count from 3 to 0.
    EXPECT_EQ(dragonSpin().turn, Ends);
    EXPECT_EQ(game->freeSpinsLeft(), 0);
    EXPECT_FALSE(paidSpin(NOTHING).features.dragon);
}

TEST_F(VideoGameTest, AKeeperThatReturnsPastItsCountdownStillLosesALife) {
    open(plain("magic_dragon"));
    for (const int countdown : {1, 1}) forced.countdown.push(countdown);
    forced.endSpin.push(3);
    paidSpin(scattered(10, 3));
    using enum KeeperTurn;
    for (const KeeperTurn turn : {Holds, Leaves, Absent, Absent}) EXPECT_EQ(dragonSpin().turn, turn);

    // This would be the third spin after the keeper left, where the run was to end, but five
    // scatters bring it back instead. Two absent spins and this one use up the 3, so the 5 left
    // are the new ones.
    const DragonSpin back = dragonSpin(scattered(10, 5));
    EXPECT_EQ(back.turn, Returns);
    EXPECT_EQ(back.lifeCount, 3);
    EXPECT_EQ(game->freeSpinsLeft(), 5);
    EXPECT_EQ(dragonSpin().turn, LosesLife);
}

TEST_F(VideoGameTest, TheWheelPaysTotalBetsOrGivesLivesBeforeOneIsLost) {
    open(plain("black_dragon", 3));
    forced.countdown.push(2);
    paidSpin(scattered(10, 3));
    const Matrix grid({1, 2, 6, 4, 5}, {1, 2, 7, 4, 5}, BLANK);
    const DragonSpin marked = dragonSpin(grid, 1);
    EXPECT_EQ(marked.markedSymbol, 6);
    EXPECT_FALSE(marked.wheel);

    NumberWheel wheel{.numbers = {3, 4, 15, 6, 7, 8}, .stacks = {1, 2}, .wheelStop = 12};
    forced.wheel.push(wheel);
    forced.bonusIndex.push(2);
    const VideoOutcome number = freeSpin(grid);
    EXPECT_EQ(number.features.dragon->markedSymbol, 7);
    EXPECT_EQ(number.payout.totalPayout, 0);
    // The wheel's 15 is paid in total bets and skips the multiplier of 3.
    EXPECT_EQ(number.payout.bonusPayout, 15 * TOTAL_BET);

    wheel.wheelStop = 21;
    forced.wheel.push(wheel);
    const DragonSpin stack = dragonSpin(scattered(10, 4), 2);
    EXPECT_EQ(stack.wheel->prize(), 0);
    // One life from the trigger and two from four scatters make 3. The wheel then fills them to
    // the maximum, and only after that does the used-up countdown of 2 take one away.
    EXPECT_EQ(stack.livesAfterScatters, 3);
    EXPECT_EQ(stack.livesAfterWheel, DragonFeature::MAX_LIVES);
    EXPECT_EQ(stack.lifeCount, 3);
}

TEST_F(VideoGameTest, ABoatIsWildOnFourSpinsAndThenLeaves) {
    open(plain("dravel"));
    EXPECT_THAT(paidSpin(onLineOne({11, 7, 3, 4, 5})).features.boats->chests, IsEmpty());
    const VideoOutcome trigger = paidSpin(onLineOne({11, 2, 3, 4, 12}));
    EXPECT_EQ(trigger.features.freeSpins.freeSpinsLeft, 10);
    // The sailor's fields are its number, row and reel. The 11 on the first reel launches it, and
    // the 12 on the last reel starts the run.
    EXPECT_THAT(trigger.features.boats->launched, ElementsAre(Sailor{1, 2, 1}));

    for (int reel = 2; reel <= REELS; ++reel) {
        Matrix grid = onLineOne({6, 6, 6, 6, 6});
        // The boat moves one reel per spin. A 1 is put where it should be, so five 6s pay only if
        // the boat stands in for that cell, while the reported grid keeps the 1.
        grid.setElement(1, 2, reel);
        const VideoOutcome outcome = freeSpin(grid);
        EXPECT_EQ(outcome.slotmachineState, grid);
        EXPECT_EQ(outcome.creditsWon(), 750 * 5);
    }
    const VideoOutcome leaving = freeSpin(scattered(7, 1));
    // Reel 6 is past the last one: the boat has left, and the 7 on this grid pays nothing.
    EXPECT_THAT(leaving.features.boats->moved, ElementsAre(Sailor{1, 2, 6}));
    EXPECT_EQ(leaving.creditsWon(), 0);

    EXPECT_THAT(freeSpin(onLineOne({11, 2, 3, 4, 5})).features.boats->launched, ElementsAre(Sailor{2, 2, 1}));
    for (int spin = 0; spin < 3; ++spin) freeSpin(NOTHING);
    // Nine spins are used by now, so this is the tenth and last, and its 12 gives ten new ones.
    EXPECT_EQ(freeSpin(onLineOne({11, 2, 3, 4, 12})).features.freeSpins.freeSpinsLeft, 10);
}

TEST_F(VideoGameTest, ChestsPayWhileABoatIsAfloatAndACompassSinksIt) {
    open(plain("dravel"));
    for (const int multiplier : {50, 2, 7}) forced.chestMultiplier.push(multiplier);
    const VideoOutcome trigger = paidSpin(Matrix({1, 2, 3, 7, 5}, {11, 2, 3, 4, 12}, {1, 7, 3, 4, 5}));
    // Chests take their multipliers reel by reel from the left, so the one in row 3, reel 2 gets
    // the 50 before the one in row 1, reel 4.
    EXPECT_THAT(trigger.features.boats->chests, ElementsAre(Chest{3, 2, 50}, Chest{1, 4, 2}));
    EXPECT_EQ(trigger.payout.totalPayout, 52 * TOTAL_BET);
    // Chest wins of the triggering spin do count towards the run.
    EXPECT_EQ(trigger.features.freeSpins.freeSpinWinnings, 52 * TOTAL_BET);

    EXPECT_EQ(freeSpin(onLineOne({1, 7, 3, 4, 5})).creditsWon(), 7 * TOTAL_BET);

    const VideoOutcome sinking = freeSpin(onLineOne({6, 6, 9, 7, 5}));
    // The boat has reached reel 3, where the 9 becomes 13 and sinks it. It is no longer wild for
    // the two 6s, and the 7 beside it finds no boat to pay for it.
    EXPECT_EQ(sinking.slotmachineState, onLineOne({6, 6, 13, 7, 5}));
    EXPECT_THAT(sinking.features.boats->sunk, ElementsAre(Sailor{1, 2, 3}));
    EXPECT_EQ(sinking.creditsWon(), 0);
    EXPECT_THAT(freeSpin(NOTHING).features.boats->moved, IsEmpty());
}

TEST_F(VideoGameTest, BoatsDoNotSailIntoTheNextRun) {
    open(plain("dravel"));
    paidSpin(onLineOne({11, 2, 3, 4, 12}));
    while (game->freeSpinsLeft() > 0) freeSpin(onLineOne({11, 2, 3, 4, 5}));
    // The last free spin had just launched a boat on reel 1. If it survived the run, it would show
    // up here as moved.
    EXPECT_THAT(paidSpin(onLineOne({11, 2, 3, 4, 12})).features.boats->moved, IsEmpty());
}

}  // namespace
}  // namespace slots::video
