/*
 * Checks the free spin features of several video machines: a win multiplier, a dragon with its
 * lives and wheel, and boats that open chests. The short tests queue the grids and the feature's
 * own draws, then follow the free spins one at a time through stages, nodes and sprite names. The
 * long run leaves the draws to the machine and rebuilds the winnings from the spin responses and
 * the nodes on the screen, to compare the sum with the booked balance. Queued values must be in
 * place before the free spins start, as these run on by themselves.
 */
#include <cmath>
#include <set>

#include "tour/feature_play.hpp"
#include "video_fixture.hpp"

namespace slots::tour::feature_play {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Gives the feature tests their view of the screen and lets them advance by one free spin at a
// time.
class FeatureTest : public VideoMachineTest {
protected:
    // A node that does not exist counts as not shown, so this can be asked before a feature has
    // created it.
    bool shows(const std::string& name) {
        const stage::NodePtr node = game().find(name);
        return node && node->isShown();
    }
    // Each bool counts as 0 or 1, so the sum is the number of hearts on the screen, from 0 to 4.
    int lives() { return shows("life1") + shows("life2") + shows("life3") + shows("life4"); }
    // The node has to exist and be a sprite, as the result of find is used unchecked.
    std::string face(const std::string& name) { return game().find(name)->asSprite()->sequence().name; }

    /// Until the spin whose reels have stopped has been shown, and the next one starts.
    void finishSpin() {
        game().waitUntil([&] { return machine().state.machineSpinning; }, "the next spin");
    }
    /// The feature's own stages of the next free spin.
    std::vector<std::string> stagesOfFreeSpin() {
        // Drops what earlier spins left behind, so the list returned belongs to one free spin.
        stages();
        waitForReels(game());
        // The last free spin has no successor, so an overlay ends the wait as well.
        game().waitUntil([&] { return machine().state.machineSpinning || !game().overlay().empty(); });
        std::vector<std::string> names = stages();
        std::erase_if(names, [](const std::string& name) {
            return name.ends_with("GlassPane") || name == "finalStageOfShow";
        });
        return names;
    }
};

TEST_F(FeatureTest, TheBadgeShowsOnlyTheMultiplierOfAWinningFreeSpin) {
    open("gladiator");
    spin(game(), THREE_SCATTERS);
    // The multiplier 5 belongs to the spin without a win, so the badge must stay hidden although a
    // value was drawn.
    for (const auto& [grid, multiplier] : {std::pair{ONE_LINE, 3}, {ONE_LINE, 10}, {NO_WIN, 5}}) {
        force(game(), grid);
        draws(game()).freeSpinMultiplier.push(multiplier);
    }
    startFreeSpins(game());
    EXPECT_FALSE(shows("multiplier"));

    waitForReels(game());
    // The badge of the first win is still up when the second spin begins. It may take the face 10
    // only after those reels have stopped, or the old win would seem to change its multiplier.
    finishSpin();
    game().wait(200ms);
    EXPECT_TRUE(shows("multiplier"));
    EXPECT_EQ(face("multiplier"), "3") << "it fades out with its old face";
    waitForReels(game());
    game().wait(550ms);
    EXPECT_TRUE(shows("multiplier"));
    EXPECT_EQ(face("multiplier"), "10");
    waitForReels(game());
    game().wait(200ms);
    EXPECT_FALSE(shows("multiplier"));
}

// Holds what differs between the two dragon machines, so that the same tests can run on both: the
// lives for five scatters, the ending of a marked symbol's sequence name, and the ending of the
// guard stage.
struct DragonCase {
    std::string id;
    int livesOfFiveScatters;
    std::string mark, guardStage;
};

class DragonTest : public FeatureTest, public testing::WithParamInterface<DragonCase> {};

TEST_P(DragonTest, TheKeeperLeavesReturnsAndLeavesForGood) {
    open(GetParam().id);
    for (const int countdown : {1, 1, 1}) draws(game()).countdown.push(countdown);
    for (const int endSpin : {3, 1}) draws(game()).endSpin.push(endSpin);
    spin(game(), DRAGON_TRIGGER);
    // Six free spins are planned with the line that follows. The keeper guards in the first two
    // and is away in the third, the trigger grid brings it back in the fourth, it guards once more
    // in the fifth, and the sixth ends the feature.
    for (const Matrix& grid : {NO_WIN, NO_WIN, NO_WIN, DRAGON_TRIGGER, NO_WIN}) forceDragonSpin(game(), grid);
    forceDragonSpin(game(), DRAGON_LINE);
    startFreeSpins(game());
    finishSpin();
    EXPECT_EQ(lives(), 1);

    const std::string guard = "MAGIC_DRAGON_scatter_win_" + GetParam().guardStage;
    for (const int livesLeft : {1, 0}) {
        EXPECT_THAT(stagesOfFreeSpin(), ElementsAre(guard));
        EXPECT_EQ(lives(), livesLeft);
    }
    // The two machines name the keeper's node differently.
    const std::string keeper = GetParam().id == "black_dragon" ? "gold_dragon" : "dragon";
    EXPECT_FALSE(shows(keeper));
    EXPECT_THAT(stagesOfFreeSpin(), ElementsAre());
    EXPECT_THAT(stagesOfFreeSpin(), ElementsAre("MAGIC_DRAGON_scatter_win"));
    EXPECT_TRUE(shows(keeper));
    EXPECT_EQ(lives(), 1);

    EXPECT_THAT(stagesOfFreeSpin(), ElementsAre(guard));
    EXPECT_EQ(lives(), 0) << "the count was past the countdown";
    waitForReels(game());
    const std::int64_t spinsBefore = spins();
    // The taps come while the last free spin is being shown; the spin count below must not move.
    for (const char* button : {"spinBtn", "maxBetBtn", "paytableBtn", "lobbyBtn"}) game().tap(button);
    game().waitForOverlay(FREE_SPINS_END_OVERLAY.name);
    EXPECT_EQ(spins(), spinsBefore) << "the end show hides the glass pane, but takes no taps";
    // Other stages of the closing show may appear too, so only these two are required.
    EXPECT_THAT(stages(), IsSupersetOf({"MAGIC_DRAGON_scatter_end_of_free_spins", "freeSpinWinnings"}));
    EXPECT_FALSE(shows("centerFrame"));
    EXPECT_FALSE(machine().freeSpinPanel.isShown());
}

TEST_P(DragonTest, TheWheelHoldsTheBalanceBackAndItsStacksGiveLives) {
    open(GetParam().id);
    // A long countdown keeps the lives from running out before the wheel has been seen twice.
    draws(game()).countdown.push(10);
    draws(game()).wheel.push({.numbers = {5, 40, 15, 8, 50, 3}, .stacks = {1, 2}, .wheelStop = 6});
    draws(game()).wheel.push({.numbers = {5, 40, 15, 8, 50, 3}, .stacks = {1, 2}, .wheelStop = 21});
    spin(game(), DRAGON_TRIGGER);
    forceDragonSpin(game(), NO_WIN, STARTS_WHEEL);
    forceDragonSpin(game(), DRAGON_LINE, STARTS_WHEEL);
    startFreeSpins(game());
    const Credits before = game().user().balance;
    // The first wheel pays 40 times the total bet. Its grid wins nothing itself, so the win label
    // shows the wheel's prize alone.
    const Credits prize = machine().show().totalBet() * 40;

    waitForReels(game());
    EXPECT_EQ(cell(2, 3).sequence().name, "03" + GetParam().mark);
    EXPECT_EQ(cell(3, 5).sequence().name, "03");
    game().waitForNode("star");
    // The reels have stopped and the prize is settled, but the balance must not give it away while
    // the wheel still turns.
    EXPECT_EQ(shown("balanceLabel"), before);
    // 53 waits that slow from 55 ms to 205 ms, each rounded up to a frame, and 700 ms more.
    EXPECT_NEAR(timeUntil([&] { return shown("winLabel") > 0; }), 9240 + 250, 300);
    game().wait(1s);
    EXPECT_EQ(shown("winLabel"), prize);
    EXPECT_EQ(shown("balanceLabel"), before + prize);

    finishSpin();
    // The second stage is left open, as the test is about the wheel coming first.
    EXPECT_THAT(stagesOfFreeSpin(), ElementsAre("MAGIC_DRAGON_scatter_show_wheel", testing::_));
    // The trigger grid alone gives one life, as the test above shows, so this wheel has added two.
    EXPECT_EQ(lives(), 3);
}

TEST_P(DragonTest, AMarkedScatterCountsAndKeepsItsMark) {
    open(GetParam().id);
    draws(game()).countdown.push(10);
    spin(game(), DRAGON_FIVE_SCATTERS);
    // Symbol 10 stands at (1,1), (1,3) and (3,5), and the one on the third reel carries the mark.
    // It must count with the other two for the scatter to win.
    forceDragonSpin(game(), Matrix({10, 4, 10, 2, 5}, {2, 5, 3, 4, 6}, {1, 6, 7, 1, 10}), MARKS_TOP);
    startFreeSpins(game());
    finishSpin();
    EXPECT_EQ(lives(), GetParam().livesOfFiveScatters);
    game().waitForNode("scatterFrame");
    EXPECT_TRUE(cell(1, 3).isPlaying());
    game().waitUntil([&] { return !game().sees("scatterFrame"); });
    EXPECT_EQ(cell(1, 3).sequence().name, "10" + GetParam().mark);
    // The screen has room for four lives. The machine that starts with three gains one, and the
    // one that starts with four stays there.
    EXPECT_EQ(lives(), 4);
}

INSTANTIATE_TEST_SUITE_P(Features, DragonTest,
                         testing::Values(DragonCase{"black_dragon", 4, "_blue", "shoot"},
                                         DragonCase{"magic_dragon", 3, "_magic_wand", "shake_cage"}),
                         [](const auto& dragon) { return dragon.param.id; });

TEST_F(FeatureTest, ABoatIsLaunchedPaysOpensChestsAndSinks) {
    open("dravel");
    spin(game(), BOAT_PAIR);
    // The middle row begins with three 8s, which gives a line to compare with the earlier one that
    // opened chests.
    const Matrix lineWithoutChests({1, 4, 6, 2, 5}, {8, 8, 8, 4, 6}, {2, 6, 3, 1, 3});
    for (const Matrix& grid : {BOAT_LINE_AND_CHESTS, BOAT_STORM, lineWithoutChests}) force(game(), grid);
    startFreeSpins(game());
    game().wait(1s);
    EXPECT_FALSE(machine().freeSpinPanel.isShown()) << "the first boat brings it";
    const stage::NodePtr boat = game().waitForNode("sailor1");
    EXPECT_EQ(shown("freeSpinsCountLabel"), Credits{10});
    EXPECT_TRUE(machine().freeSpinPanel.isShown());

    game().waitForNode("winningLine1");
    EXPECT_EQ(cell(2, 2).sequence().name, "custom");
    game().waitForNode("chestLabel");
    // The boat has to stand over the chest's column when the label appears; the small tolerance
    // allows for rounding in the movement.
    EXPECT_NEAR(boat->localToContent().x, cell(2, 2).localToContent().x, 0.01);
    EXPECT_NEAR(timeUntil([&] { return machine().state.machineSpinning; }), 1000 + 2000, 3 * SLACK);

    // The storm's stages come in this order: the attack sinks sailor1 and reorders the table, a
    // new boat is made, and only then are the lines shown.
    EXPECT_THAT(
        stagesOfFreeSpin(),
        ElementsAre("DRAVEL_CUSTOM_UI_attack_start", "DRAVEL_CUSTOM_UI_attack_dialogsEnd_table_reorder",
                    "DRAVEL_CUSTOM_UI_create_sailor_during_free_spins", "DRAVEL_CUSTOM_UI_lines_show_start"));
    EXPECT_FALSE(game().sees("sailor1"));
    EXPECT_TRUE(game().sees("sailor2"));
    waitForReels(game());
    finishSpin();
    EXPECT_THAT(game().device().console.lines, testing::Contains(testing::ContainsRegex("DELAY IS [1-9]")))
        << "only the spin with the chests has no final delay";
}

TEST_F(FeatureTest, OnlyAPairWaitsForTheCompasses) {
    open("dravel");
    spin(game(), THREE_COMPASSES);
    // The frame is still up while the machine is idle, so nothing waits for the compasses here.
    EXPECT_TRUE(game().sees("scatterFrame"));
    EXPECT_TRUE(machine().isIdle());

    // This grid has three 9s and also 11 and 12 at the two ends of the middle row. Now the start
    // overlay has to hold back until the frame has gone, 2900 ms later.
    spin(game(), Matrix({9, 4, 8, 2, 5}, {11, 5, 9, 4, 12}, {1, 6, 8, 1, 9}));
    EXPECT_NEAR(timeUntil([&] { return !game().sees("scatterFrame"); }), 2900, SLACK);
    game().waitForOverlay(FREE_SPINS_START_OVERLAY.name);
}

// A machine and the grid that starts its free spins.
struct LongRun {
    std::string id;
    Matrix trigger;
};

/// Plays whole features on the machine's own draws, and adds up what a player would read off the screen.
class FeatureLongRun : public FeatureTest, public testing::WithParamInterface<LongRun> {
protected:
    // Runs from the paid spin to the end of the feature and returns the winnings as read on the
    // way. It looks at the game in every poll, because chest labels and the wheel are there for a
    // limited time, and taps the start and back buttons when they appear.
    Credits readRun() {
        Credits sum{};
        // No spin has the index -1, so the paid spin is read as well.
        int spinRead = -1;
        const auto readFrame = [&] {
            const int spin = machine().show().features().freeSpins.freeSpinIdx;
            // The exchange is reached only once the reels have stopped. It stores the index at the
            // same time, so the lines of a spin are added once, however many frames its show
            // lasts.
            if (!machine().state.machineSpinning && std::exchange(spinRead, spin) != spin) sum += readLines();
            sum += machine().show().totalBet() * (readChests() + readWheel());
            return machine().isIdle() && machine().state.freeSpinsLeft == 0;
        };
        const auto asks = [&] { return game().sees("startBtn") || game().sees("backBtn"); };
        for (bool over = false; !over;) {
            // The reading stands before the question about buttons, so a frame in which a button
            // appears is still counted.
            game().waitUntil([&] { return (over = readFrame()) || asks(); }, "the free spins to end", 3600s);
            if (over) break;
            game().tap(game().sees("startBtn") ? "startBtn" : "backBtn");
            // Waits until the button has gone, so that the next round does not tap it a second
            // time.
            game().waitUntil([&] { return !asks(); });
        }
        return sum;
    }

private:
    /// At a bet of 1.
    Credits readLines() {
        const PayoutResult& payout = machine().show().lastSpinResponse().payout;
        const video::VideoMachineParams& rules = machine().machine->spin;
        // Scatter pays are multiples of the total bet, whereas line payouts are taken as they
        // stand. The badge further down multiplies the sum of both.
        Credits lines =
            machine().show().totalBet() * video::forCount(rules.payTable.scatterPays, payout.scatterSymbols);
        const int wildMultiplier = rules.payTable.wildMultipliesOnFreeSpins ? rules.wildMultiplier : 1;
        for (const LinePayout& line : payout.payouts)
            lines += line.payout * (line.wildUsed ? wildMultiplier : 1);
        // The badge is only beginning to fade in.
        for (const stage::NodePtr& node : machine().layers.overControls->children())
            if (node->name == "multiplier" && machine().show().features().freeSpins.isFreeSpin())
                lines *= std::stoi(node->asSprite()->sequence().name);
        return lines;
    }

    // A label stays for many frames, so its node is remembered and counted once. The set shares
    // ownership, which keeps a later label from getting the address of one already read. The first
    // character of the text is skipped before the number is parsed.
    int readChests() {
        int sum = 0;
        for (const stage::NodePtr& node : machine().layers.overControls->children())
            if (node->name == "chestLabel" && read_.insert(node).second)
                sum += std::stoi(dynamic_cast<BitmapCounterWidget&>(*node).text().substr(1));
        return sum;
    }

    /// The segment nearest to the star, as the wheel vanishes.
    int readWheel() {
        // Compares the star of the previous look with the present one. A value is returned only in
        // the look where the star has just gone, which makes a wheel count once.
        const stage::NodePtr star = std::exchange(star_, game().find("star"));
        // The segments are kept while the star is there, because they are needed after the wheel
        // has left the screen.
        if (star_) segments_ = game().find("wheelSegments");
        if (!star || star_) return 0;
        const auto& segments = segments_->asGroup()->children();
        const auto nearest = std::ranges::min_element(segments, {}, [&](const stage::NodePtr& segment) {
            return std::hypot(segment->x - star->x, segment->y - star->y);
        });
        // A stack pays lives and no credits, so it adds 0; the other segments carry their multiple
        // of the total bet as their name.
        return (*nearest)->name == "stack" ? 0 : std::stoi((*nearest)->name);
    }

    std::set<stage::NodePtr> read_;
    stage::NodePtr star_;
    stage::NodePtr segments_;
};

TEST_P(FeatureLongRun, FreeSpinsEndAndTheScreenAddsUpToTheBooking) {
    for (const std::string testSpins : {"false", "true"}) {
        Launch how = player(100000);
        how.settings = {"TEST_SPINS=" + testSpins};
        // The length of the word serves as the seed, 5 for "false" and 4 for "true", so the two
        // rounds differ but can be repeated.
        how.seed = testSpins.size();
        open(GetParam().id, how);
        for (int run = 1; run <= 15; ++run) {
            SCOPED_TRACE(fmt::format("TEST_SPINS={}, run {}", testSpins, run));
            const Credits before = game().user().balance;
            force(game(), GetParam().trigger);
            game().press("spinBtn");
            game().release();
            const Credits read = readRun();
            // The bet is taken once, for the paid spin; what was read from the screen has to
            // explain the rest.
            EXPECT_EQ(game().user().balance, before - machine().show().totalBet() + read);
            game().wait(2s);
            EXPECT_EQ(shown("balanceLabel"), game().user().balance);
            // After a run nothing of the feature may be left, since the next one starts on the
            // same machine.
            EXPECT_FALSE(shows("multiplier") || shows("life1") || machine().freeSpinPanel.isShown());
            EXPECT_EQ(machine().layers.overReels->numChildren(), 0) << "no boat is left";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Features, FeatureLongRun,
    testing::Values(LongRun{"black_dragon", DRAGON_TRIGGER}, LongRun{"magic_dragon", DRAGON_TRIGGER},
                    LongRun{"gladiator", THREE_SCATTERS}, LongRun{"gryphon", THREE_SCATTERS},
                    LongRun{"magic_elixir", THREE_SCATTERS}, LongRun{"dravel", BOAT_PAIR}),
    [](const auto& run) { return run.param.id; });

}  // namespace
}  // namespace slots::tour::feature_play
