/*
 * Drives the overlays that open over a classic machine: bonus result, jackpot, too few credits,
 * and charms and boosts. Some tests show an overlay directly with callbacks that record what they
 * hear, others reach it through the machine's buttons. Buttons are often tapped a second time,
 * since a callback must not run twice for one overlay.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenes/routes/bonus_result.hpp"
#include "scenes/routes/buffs.hpp"
#include "scenes/routes/jackpot.hpp"
#include "scenes/routes/not_enough_dialog.hpp"
#include "services/shared_state.hpp"
#include "tour/classic_play.hpp"

namespace slots {
namespace {

using namespace tour::classic_play;
using testing::Contains;
using testing::ElementsAre;

class MachineOverlays : public testing::Test {
protected:
    // The machine is entered before each test body; `game` is a member and so is already built
    // when this runs.
    MachineOverlays() { game.enterMachine("kolobok"); }

    std::string label(const char* name) {
        const auto counter = std::dynamic_pointer_cast<BitmapCounterWidget>(game.find(name));
        // A node that is missing or is no counter also reads as "", so an empty text does not
        // prove that the label exists.
        return counter ? counter->text() : "";
    }
    std::vector<std::string> events() { return game.device().analytics.names(); }

    // Ten credits are too few for a spin, which is how the tap on "spinBtn" brings up the dialog
    // in a later test.
    tour::Harness game{{.level = 30, .balance = Credits{10}, .blankScenes = {"scenes.lobby"}}};
};

TEST_F(MachineOverlays, TheBonusResultShowsItsSumAndTakesOneAnswer) {
    struct Case {
        BonusGameResult result;
        std::string total;
        std::string breakdown;
        const char* button;
    };
    // The factors are added and then multiplied: 1,500 x (2 + 5 + 10) = 25,500. A single factor
    // goes without brackets, and a result that has only a total leaves the breakdown empty.
    for (const Case& each : {Case{{{2, 5, 10}, 1500}, "25,500", "1,500x(2 + 5 + 10)", "backToGameBtn"},
                             Case{{{1500}, 1500}, "2,250,000", "1,500x1500", "shareBtn"},
                             Case{{{0}, 25}, "0", "25x0", "backToGameBtn"},
                             Case{{.totalWin = Credits{2500}}, "2,500", "", "shareBtn"}}) {
        int answers = 0;
        game.showOverlay(
            BONUS_RESULT_OVERLAY.with({machineOf(game).machine, each.result, [&] { ++answers; }}));
        EXPECT_EQ(label("bonusTotalLabel"), each.total);
        EXPECT_EQ(label("bonusBreakdownLabel"), each.breakdown);
        game.tap(each.button);
        // The overlay has already had its answer, so this tap must not count as a second.
        game.tap("backToGameBtn");
        EXPECT_EQ(answers, 1);
        if (game.device().dialogs.current()) game.answerAlert("Cancel");  // the login that a share asks for
    }
}

TEST_F(MachineOverlays, TheJackpotCountsUpAndLeavesOnceAfterItsEntry) {
    std::vector<Millis> exits;
    game.app().scenes.showOverlay(JACKPOT_OVERLAY,
                                  {"Kolobok", 1'000'000, [&](Millis time) { exits.push_back(time); }},
                                  {stage::Effect::fade, 3200ms, true});
    // The entry takes 3.2 s, so after one second the sum is still counting: past 0, short of the
    // full amount, with the button disabled.
    game.wait(1s);
    EXPECT_NE(label("jackpotWonLabel"), "1,000,000");
    EXPECT_NE(label("jackpotWonLabel"), "0");
    EXPECT_FALSE(dynamic_cast<stage::Button&>(*game.find("backBtn")).isEnabled());
    game.settle();
    EXPECT_EQ(label("jackpotWonLabel"), "1,000,000");
    game.tap("backBtn");
    game.waitForOverlay("");
    // The callback ran once and was given 700 ms.
    EXPECT_THAT(exits, ElementsAre(700ms));
}

TEST_F(MachineOverlays, EachAnswerToTooFewCreditsReachesItsListenerOnce) {
    for (const std::string button : {"buyCreditsBtn", "playBtn", "closeBtn"}) {
        std::vector<std::string> heard;
        // Each listener keeps its own name by value but shares `heard`, so the list shows both
        // which one was called and how often.
        const auto listener = [&](const char* name) { return [&heard, name] { heard.emplace_back(name); }; };
        game.showOverlay(
            NOT_ENOUGH_DIALOG.with({listener("buyCreditsBtn"), listener("playBtn"), listener("closeBtn")}));
        game.tap(button);
        // A tap on another button, or on the same one again, after the choice is made; it must
        // reach no listener.
        game.tap("playBtn");
        EXPECT_THAT(heard, ElementsAre(button));
    }
}

TEST_F(MachineOverlays, OnlyATapBesideTheNotEnoughDialogClosesIt) {
    game.tap("spinBtn");
    game.waitForOverlay(NOT_ENOUGH_DIALOG.name);
    game.tap({240, 150});
    // A tap that closed the dialog would have had time to take effect by now.
    game.wait(1s);
    EXPECT_EQ(game.overlay(), NOT_ENOUGH_DIALOG.name);
    game.tap({20, 150});
    game.waitForOverlay("");
}

TEST_F(MachineOverlays, OneCharmAndOneBoostInStockCanBeSelected) {
    game.changeUser([](UserRecord& user) {
        // Empties the stock first, so the second charm, Type1, has none left and cannot be
        // selected below.
        user.charms = {};
        user.charms[Charm::Type0] = 3;
        user.charms[Charm::Type2] = 1234;
        user.boosts[Boost::Type5] = 1;
    });
    const UserUiState& selection = game.app().shared.userUI;
    game.tap("buffsBtn");
    game.waitForOverlay(BUFFS_OVERLAY.name);
    EXPECT_EQ(label("countCharm3"), "1,234");

    game.tap("plainCharm2");
    EXPECT_EQ(selection.charmSelected, std::nullopt);
    game.tap("plainCharm1");
    // Node numbers do not follow the boost types as they do for charms: the third boost is Type5,
    // while the third charm is Type2.
    game.tap("plainBoost3");
    EXPECT_EQ(selection.charmSelected, Charm::Type0);
    EXPECT_EQ(selection.boostSelected, Boost::Type5);
    // Choosing another charm replaces the first, whose plain picture comes back; the boost is a
    // separate choice.
    game.tap("plainCharm3");
    EXPECT_EQ(selection.charmSelected, Charm::Type2);
    EXPECT_TRUE(game.sees("plainCharm1"));
    game.tap("litCharm3");
    EXPECT_EQ(selection.charmSelected, std::nullopt);

    game.tap({94, 88});  // the window
    game.wait(1s);
    ASSERT_EQ(game.overlay(), BUFFS_OVERLAY.name);
    game.tap({300, 150});
    game.waitForOverlay("");
    game.tap("buffsBtn");
    game.waitForOverlay(BUFFS_OVERLAY.name);
    // The selection outlives the overlay: the boost is still lit, so it has no plain node, while
    // the charm that was given up has one.
    EXPECT_FALSE(game.sees("plainBoost3"));
    EXPECT_TRUE(game.sees("plainCharm3"));
}

TEST_F(MachineOverlays, BuyMoreActsOnlyWhileTheMachineTakesInput) {
    bool enabled = false;
    int calls = 0;
    const Callback nothing = [] {};
    game.showOverlay(BUFFS_OVERLAY.with({.machine = machineOf(game).machine,
                                         .enteredOverlayBuffsScene = nothing,
                                         .exitedOverlayBuffsScene = nothing,
                                         .isUserActionEnabled = [&] { return enabled; },
                                         .onBuffsBuyMoreBtnRelease = [&] { ++calls; }}));
    game.tap("buyMoreBtn");
    enabled = true;
    game.tap("buyMoreBtn");
    EXPECT_EQ(calls, 1);
    // The tap that was refused is not reported either.
    EXPECT_THAT(events(), Contains("Buffs_Buy_More_Btn").Times(1));
}

}  // namespace
}  // namespace slots
