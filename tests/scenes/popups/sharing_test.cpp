/*
 * Takes win overlays as far as their share button and checks what reaches the simulated social
 * network and the analytics. One test walks a table of editions, devices and overlays, then
 * compares the posted dialog with JSON put together by hand. The other raises the log-in and the
 * post dialogs one after the other over a machine in auto spin, and checks that the stage clock, a
 * timer and the reels stand still until the answer. Both enter a machine first, because the
 * overlays are built from the parameters of the machine in play.
 */
#include <gtest/gtest.h>

#include "content/machine_params.hpp"
#include "scenes/routes/bonus_result.hpp"
#include "scenes/routes/free_spins.hpp"
#include "scenes/routes/jackpot.hpp"
#include "stage/alert_presenter.hpp"
#include "stage/scope.hpp"
#include "stage/stage.hpp"
#include "tour/classic_play.hpp"
#include "tour/machine_play.hpp"

namespace slots {
namespace {

using platform::SocialEvent;
using tour::Harness;
using tour::machine_play::viewOf;

using Machine = std::shared_ptr<const MachineParams>;

// The overlay is a function and not a ready destination, since the machine parameters it needs can
// be read only after the harness has entered the machine.
struct ShareCase {
    const char* edition;
    const char* device;
    const char* machine;
    std::function<stage::Destination(const Machine&)> overlay;
    const char* winnings;
    const char* event;
};

TEST(Sharing, EachShareButtonLogsInAndPostsItsWinWithTheStoreLinkOfThePlatform) {
    const std::vector<ShareCase> cases{
        {"tarvik", "iphone", "kolobok",
         [](const Machine& machine) {
             // The expected 25,500 is the 1,500 of this result times the sum of its three numbers:
             // 2 + 5 + 10 = 17.
             return BONUS_RESULT_OVERLAY.with({machine, {{2, 5, 10}, 1500}, [] {}});
         },
         "25,500", "BonusResult_Share_Btn"},
        {"tarvik", "android", "kolobok",
         [](const Machine& machine) {
             return JACKPOT_OVERLAY.with({machine->logicalName, 1'234'567, [](Millis) {}});
         },
         "1,234,567", "JackpotWin_Dialog_Share_Btn"},
        {"ombrel", "android", "pyramid",
         [](const Machine& machine) {
             return FREE_SPINS_END_OVERLAY.with(
                 {.machine = machine, .functionToCallOnExit = [](Millis) {}, .amountWon = 98765});
         },
         "98,765", "FreeSpinsWin_Dialog_Share_Btn"},
    };
    for (const ShareCase& each : cases) {
        SCOPED_TRACE(each.event);
        Harness game({.edition = each.edition,
                      .device = each.device,
                      .level = 30,
                      .balance = Credits{5000},
                      .blankScenes = {"scenes.lobby"}});
        game.enterMachine(each.machine);
        const Machine machine = viewOf(game).machine;
        game.showOverlay(each.overlay(machine));
        game.wait(5s);
        // Scripts the network in advance: a login event comes first, and the entry after it is
        // empty. It has to be set before the tap that starts the exchange.
        game.device().socialNetwork.nextReports = {SocialEvent{.phase = "login"}, std::nullopt};
        game.tap("shareBtn");
        game.wait(1s);

        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        const bool android = std::string_view(each.device) == "android";
        const std::string link =
            fmt::format("https://store.example/{}/{}", android ? "android" : "ios", each.edition);
        // The inner actions object is dumped to a string before it goes into the post, and the
        // whole is compared as text, so the nesting and the escaping have to match too.
        const Json post =
            Json()
                .set("app_id", "local")
                .set("link", link)
                .set("caption", "BIG WIN!!!")
                .set("description",
                     fmt::format("{} Credits in {} slot machine!", each.winnings, machine->logicalName))
                .set("actions", Json()
                                    .set("name", game.device().device.appName +
                                                     (android ? " in Google Play" : " in App Store"))
                                    .set("link", link)
                                    .dump());
        // An ASSERT, because front() on an empty list in the next line would be undefined
        // behaviour.
        ASSERT_EQ(game.device().socialNetwork.dialogParameters.size(), 1U);
        EXPECT_EQ(game.device().socialNetwork.dialogParameters.front().dump(), post.dump());
        EXPECT_EQ(game.device().analytics.count(each.event), 1);
        EXPECT_TRUE(game.user().settings.connectedToFb);
    }
}

TEST(Sharing, TheLogInAndThePostHoldTheGameUntilEachIsAnswered) {
    Harness game(
        {.edition = "tarvik", .level = 30, .balance = Credits{5000}, .blankScenes = {"scenes.lobby"}});
    game.enterMachine("kolobok");
    tour::machine_play::force(game, tour::classic_play::NO_WIN, 100);
    const auto& state = viewOf(game).state;
    stage::Stage& stage = game.app().stage;
    stage::Scope probe(stage);
    int ticks = 0;
    // Measures stage time: the count grows by about ten a second while the stage runs and stays
    // put while it is held.
    probe.every(100ms, [&] { ++ticks; });
    const auto spins = [&] { return game.user().totalSpins; };
    game.hold("spinBtn", 600ms);
    // Two spins after one long press show that the reels restart by themselves before anything is
    // put in their way.
    game.waitUntil([&] { return state.autoSpinModeOn && spins() >= 2; }, "auto spin");

    // An alert of the app's own leaves the game running.
    game.app().platform.dialogs.showAlert({"Plain alert", "", {"OK"}});
    std::int64_t before = spins();
    game.wait(10s);
    EXPECT_GT(spins(), before);
    game.answerAlert("OK");

    game.showOverlay(JACKPOT_OVERLAY.with({viewOf(game).machine->logicalName, 1'234'567, [](Millis) {}}));
    game.wait(2s);
    game.tap("shareBtn");
    for (const auto& [title, button] :
         {std::pair{"Log in (local sample)", "Log in"}, {"Share (local sample)", "Post"}}) {
        SCOPED_TRACE(title);
        EXPECT_EQ(game.waitForAlert().title, title);
        before = spins();
        // The readings are taken once the dialog is up, so whatever ran before it appeared does
        // not count against the standstill of the next 20 seconds.
        const Millis now = stage.now();
        const int ticked = ticks;
        game.wait(20s);
        EXPECT_EQ(spins(), before);
        EXPECT_EQ(stage.now(), now);
        EXPECT_EQ(ticks, ticked);
        EXPECT_TRUE(game.sees(stage::alertButtonName(button)));
        game.answerAlert(button);
    }
    before = spins();
    // Asks for two further spins: from 4 it waits for 6, so one spin that was already under way is
    // not enough.
    game.waitUntil([&] { return spins() > before + 1; }, "auto spin to go on");
    EXPECT_TRUE(state.autoSpinModeOn);
    EXPECT_EQ(game.overlay(), "");
    EXPECT_EQ(game.device().socialNetwork.dialogParameters.size(), 1U);
}

}  // namespace
}  // namespace slots
