/*
 * Plays what reaches outside the game: invitations, the leaderboard, installs of other apps,
 * shared wins, a promotion, a dated reward and the real prizes. Most steps end in a native dialog,
 * which answer() pictures and closes by the text of a button. Restarts stand between the steps,
 * because rewards are paid, or must not be paid again, at the next start. The expected balances
 * are worked out from the balance at the beginning.
 */
#include "content/application_data.hpp"
#include "scenes/routes/jackpot.hpp"
#include "scenes/routes/real_prizes.hpp"
#include "scenes/routes/wheel.hpp"
#include "services/shared_state.hpp"
#include "tour/script.hpp"

namespace slots::tour {
namespace {

// The button's text names the picture too. The wait afterwards gives the game time to act on the
// answer.
void answer(Harness& game, const std::string& button) {
    game.waitForAlert();
    game.wait(500ms);
    game.picture(button);
    game.answerAlert(button);
    game.wait(1s);
}

void friends(Harness& game) {
    // A copy, so that the sums below do not hang on the app object through the restarts.
    const ApplicationData data = game.app().shared.appData;
    const Credits invited = game.user().balance + data.bonusForFriendInvite * 3;
    // The login is refused once and then accepted, and both rounds begin again at the invite
    // button.
    for (const char* login : {"Cancel", "Log in"}) {
        game.tap("inviteFriendsBtn");
        game.wait(1s);
        game.picture("agenda");
        game.tap("connectBtn");
        answer(game, login);
    }
    answer(game, "Invite");
    game.restart();
    game.wait(1s);
    game.expect(game.user().balance == invited, "three invitations are paid");
    game.picture("installs");
    game.tap("collectBtn");
    game.restart();
    game.wait(1s);
    game.tap("inviteFriendsBtn");
    answer(game, "Invite");
    // Two installs are added to the three invitations. The second "Invite" just above must add
    // nothing, or the balance would be too high.
    game.expect(game.user().balance == invited + data.facebook.bonusForFriendInstall * 2, "each pays once");
    game.tap("leaderboardBtn");
    answer(game, "Done");
    game.restart();
    game.tap("settingsBtn");
    game.tap("facebookBtn");
    game.expect(!game.user().settings.connectedToFb, "disconnected");
}

void singleMachine(Harness& game) {
    // Fixed before the loop and checked in both rounds. On Android a balance of 500 must be 1500
    // after the first install and still 1500 after the second; on iOS it stays 500.
    const Credits expected = game.user().balance + (game.device().device.isIphoneOs() ? 0 : 1000);
    for (int run = 0; run < 2; ++run) {
        game.wait(1s);
        game.picture("machine");
        game.tap("getBtn");
        game.tap("icon1Btn");
        game.picture("offers");
        game.expect(game.user().balance == expected, "an install pays once, and not on iOS");
        game.restart();
    }
    for (const char* button : {"settingsBtn", "storeBtn"}) {
        game.tap(button);
        game.wait(1s);
        game.picture(button);
        // The restart leaves the opened screen, so the next button can be reached.
        game.restart();
    }
    game.tap("bonusBtn");
    game.waitForScene(VIDEO_WHEEL_SCENE.name);
    game.picture("wheel");
}

}  // namespace

void socialScripts(Scripts& scripts) {
    scripts.add("social/friends", {}, friends);
    scripts.add("social/ostrelle", {.edition = "ostrelle"}, singleMachine);
    scripts.add("social/dravel", {.edition = "dravel", .device = "android"}, singleMachine);
    scripts.add("social/share", {}, [](Harness& game) {
        game.showOverlay(JACKPOT_OVERLAY.with({"Test", 1'234'567, [](Millis /*hideTime*/) {}}));
        game.wait(10s);
        game.tap("shareBtn");
        answer(game, "Log in");
        // The amount given above as 1234567 must appear in the post with its thousands separated,
        // next to the machine's name.
        game.expect(game.waitForAlert().message.ends_with("1,234,567 Credits in Test slot machine!"),
                    "the post");
        answer(game, "Post");
    });
    scripts.add("social/promotion",
                {.edition = "ombrel", .save = [](UserRecord& user) { user.totalSpins = 200; }},
                [](Harness& game) {
                    const Credits before = game.user().balance;
                    // Each discount banner that is due takes one visit before it.
                    for (int visit = 0; visit < 10 && !game.device().dialogs.current(); ++visit)
                        game.restart();
                    answer(game, "Get it");
                    game.restart();
                    // The gain must be exactly 5000, and the restart before this check must not
                    // bring the dialog back.
                    game.expect(game.user().balance == before + 5000 && !game.device().dialogs.current(),
                                "offered once");
                });
    const auto appOfTheDay = [](platform::HeadlessPlatform& device) {
        device.clock.setWallTime(1'398'168'000s);  // noon of 22 April 2014
    };
    // The clock is set in the prepare step, on the platform. The reward is then answered with the
    // dialog's first button, whatever its text is.
    scripts.add("social/dated_reward", {.device = "ipad", .prepare = appOfTheDay},
                [](Harness& game) { answer(game, game.waitForAlert().buttons.at(0)); });
    scripts.add("social/real_prizes", {}, [](Harness& game) {
        game.showOverlay(REAL_PRIZES_OVERLAY.with({}));
        game.picture("page");
        game.tap("prizeButton");
        answer(game, "Ok");
    });
}

}  // namespace slots::tour
