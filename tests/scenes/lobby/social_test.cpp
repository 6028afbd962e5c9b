/*
 * Covers the rewards and links that tie the game to other services: friend invites and installs,
 * page and rating bonuses, leaderboards, install offers and prize claims. The social network is
 * scripted through nextReports, a queue from which login, dialog and request calls take their
 * answers in order, so an emptied queue shows that the calls were really made. Most tests note the
 * balance first, act once or more, and often restart the app, because a reward must be paid once
 * and stay paid. The single-machine editions, which have these buttons on the machine itself, are
 * tested here too.
 */
#include <gmock/gmock.h>

#include "content/application_data.hpp"
#include "content/build_constants.hpp"
#include "scenes/routes/friends.hpp"
#include "scenes/routes/install_app.hpp"
#include "scenes/routes/machine.hpp"
#include "scenes/routes/real_prizes.hpp"
#include "scenes/routes/wheel.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/player/purchase_log_service.hpp"
#include "services/shared_state.hpp"
#include "services/social/facebook_friends_service.hpp"
#include "services/social/facebook_service.hpp"
#include "tour/machine_play.hpp"
#include "tour/video_play.hpp"
#include "tour/wheel_play.hpp"

namespace slots {
namespace {

using platform::SocialEvent;
using tour::Harness;

TEST(Social, OnlyNewWellFormedRecipientsArePaidFor) {
    Harness game;
    game.app().facebookFriendsService->handleSelectedInvitedFriendsUids({"7"});
    game.app().facebookService->setConnected(true);
    // The first report answers the login and the second the invite dialog. Friend 7 was invited
    // before, 8 is listed twice and "no" is not an id, so 8 and 9 are left and the bonus is paid
    // twice.
    game.device().socialNetwork.nextReports = {
        SocialEvent{.phase = "login"},
        SocialEvent{.type = SocialEvent::Type::dialog,
                    .response = "x&Recipient0=7&Recipient1=8&Recipient2=8&Recipient3=no&Recipient4=9"}};
    const Credits before = game.user().balance;
    game.tap("inviteFriendsBtn");
    game.wait(1s);
    EXPECT_EQ(game.user().balance, before + game.app().shared.appData.bonusForFriendInvite * 2);
}

TEST(Social, TheFriendsComeBackFromTheKeychainUnlessTheDigestIsMissing) {
    Harness game;
    FacebookFriendsService& friends = *game.app().facebookFriendsService;
    // Twenty digits are more than a signed 64-bit integer can hold, so the id survives only if it
    // is kept as text or in a wider form.
    friends.handleSelectedInvitedFriendsUids({"12345678901234567890"});
    game.device().files.remove({.path = "fbbb"});
    // The list is still found after its first file is gone. Once the second is removed as well,
    // nothing may be returned.
    EXPECT_EQ(friends.getInvitedFriends().at(0).uid, "12345678901234567890");
    game.device().files.remove({.path = "fbbb2"});
    EXPECT_TRUE(friends.getInvitedFriends().empty());
    // Asked again to make sure that the failed read did not bring the list back.
    EXPECT_TRUE(friends.getInvitedFriends().empty());
}

TEST(Social, ALoginThatOutlivesTheSettingsStillConnects) {
    Harness game;
    // An empty entry stands for a login that gives no answer yet. The answer comes later through
    // report, after the settings overlay has been closed.
    game.device().socialNetwork.nextReports = {std::nullopt};
    game.tap("settingsBtn");
    game.tap("facebookBtn");
    game.tap({20, 160});
    game.waitForOverlay("");
    game.device().socialNetwork.report({.phase = "login"});
    game.step(3);
    EXPECT_TRUE(game.user().settings.connectedToFb);
}

TEST(Social, TheDatedRewardIsPaidInTheFirstRunOnly) {
    // The clock has to be set before the app starts, since the reward depends on the date of the
    // first run.
    Harness game({.device = "ipad", .prepare = [](platform::HeadlessPlatform& device) {
                      device.clock.setWallTime(1'398'168'000s);  // noon of 22 April 2014
                  }});
    const Credits before = game.user().balance;
    game.answerAlert(game.waitForAlert().buttons.at(0));
    game.step(2);
    game.restart();
    // The reward is still there after the restart, and no second dialog offers it again.
    EXPECT_EQ(game.user().balance, before + 10000);
    EXPECT_EQ(game.device().dialogs.current(), nullptr);
}

TEST(Social, TheRateAndPageBonusesArePaidOnceAcrossARestart) {
    Harness game;
    // Worked out once, before the loop, so the second round has to end at the same balance as the
    // first.
    const Credits expected = game.user().balance + 1000 + game.app().shared.appData.bonusForRateApp;
    for (const bool first : {true, false}) {
        game.tap("vkButton");
        // The question comes up only while the bonus is unpaid. In the second round the tap raises
        // no alert to answer.
        if (first) game.answerAlert(game.waitForAlert().buttons.at(1));
        game.tap("settingsBtn");
        game.tap("rateUsBtn");
        game.wait(1s);
        game.restart();
        EXPECT_EQ(game.user().balance, expected);
    }
}

TEST(Social, AResumeSubmitsTheScoresToEachBoardThatIsSetAndOnlyWhileLoggedIn) {
    // The settings given to the app, whether the game network accepts the login, and the scores it
    // should hold after a resume, as JSON.
    struct Case {
        std::vector<std::string> settings;
        bool loggedIn;
        const char* scores;
    };
    for (const Case& each :
         {Case{{}, true, R"({"balance":987654,"experience":4321})"},
          Case{{"LEADERBOARD_EXPERIENCE_ID="}, true, R"({"balance":987654})"}, Case{{}, false, "null"}}) {
        Harness game({.settings = each.settings, .prepare = [&](platform::HeadlessPlatform& device) {
                          device.gameNetwork.loginSucceeds = each.loggedIn;
                      }});
        game.wait(1s);
        // The values change after the login, so the scores that arrive must have been read at the
        // time of the resume.
        game.changeUser([](UserRecord& user) {
            user.balance = 987654;
            user.experience = 4321;
        });
        game.resume();
        EXPECT_EQ(game.device().gameNetwork.scores().dump(), each.scores);
    }
}

TEST(Social, ALoginHoldsForThePermissionsItAskedForUntilTheKitEndsIt) {
    Harness game;
    FacebookService& facebook = *game.app().facebookService;
    auto& kit = game.device().socialNetwork;
    int runs = 0;
    // Counts the requests that actually run. The steps afterwards let the scripted answers come
    // through.
    const auto request = [&](const FacebookService::Permissions& permissions) {
        facebook.makeRequest([&] { ++runs; }, {}, permissions);
        game.step(3);
    };
    kit.nextReports = {SocialEvent{.phase = "login"}};
    request({"public_profile", "user_friends"});
    // This permission was part of the first login, so the request runs without using another
    // report.
    request({"user_friends"});
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(kit.nextReports.empty());
    EXPECT_EQ(game.device().dialogs.current(), nullptr);  // no second login was asked for

    kit.nextReports = {SocialEvent{.phase = "login"}};
    // A permission that was not yet granted needs a new login, which takes the report queued for
    // it.
    request({"publish_actions"});
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(kit.nextReports.empty());

    int done = 0;
    facebook.connect([&] { ++done; });
    EXPECT_EQ(done, 0);
    kit.report({.phase = "logout"});
    game.step(3);
    EXPECT_FALSE(game.user().settings.connectedToFb);
    kit.nextReports = {SocialEvent{.phase = "loginCancelled"}};
    // After the logout even a permission granted earlier needs a login, and since that is
    // cancelled the request does not run.
    request({"user_friends"});
    EXPECT_EQ(runs, 3);
    // Already disconnected, so this call must not be counted again: the logout gave the one event.
    // The two successful logins likewise count as a single connection.
    facebook.setConnected(false);
    EXPECT_EQ(game.device().analytics.count("Facebook_Connected"), 1);
    EXPECT_EQ(game.device().analytics.count("Facebook_Not_Connected"), 1);
}

TEST(Social, EachInvitedFriendsInstallIsPaidOnce) {
    Harness game;
    // Three friends are invited but the answer names only two of them, so friend 8 remains open
    // for the second restart.
    game.app().facebookFriendsService->handleSelectedInvitedFriendsUids({"100000000000001", "7", "8"});
    game.app().facebookService->setConnected(true);
    // The same friend twice, a number for an id, and a player who was never invited.
    const SocialEvent friends{
        .type = SocialEvent::Type::request,
        .response = R"({"data":[{"id":100000000000001},{"id":"7"},{"id":"7"},{"id":"999"}]})"};
    game.device().socialNetwork.nextReports = {SocialEvent{.phase = "login"}, friends};
    const Credits before = game.user().balance;
    game.restart();
    game.waitForOverlay(FRIEND_INSTALLS_REWARD_DIALOG.name);
    game.tap("collectBtn");
    game.waitForOverlay("");
    // The numeric id matches the invited text id and friend 7 counts once in spite of being listed
    // twice. The uninvited 999 pays nothing, which makes two bonuses.
    const Credits paid = before + game.app().shared.appData.facebook.bonusForFriendInstall * 2;
    EXPECT_EQ(game.user().balance, paid);
    EXPECT_EQ(game.app().facebookFriendsService->getTotalFriendInstalls(), 2);

    // The same answer again: the queue is used up, but friends who were paid for bring neither an
    // overlay nor credits.
    game.device().socialNetwork.nextReports = {SocialEvent{.phase = "login"}, friends};
    game.restart();
    game.wait(2s);
    EXPECT_TRUE(game.device().socialNetwork.nextReports.empty());  // friend 8 is still looked for
    EXPECT_EQ(game.overlay(), "");
    EXPECT_EQ(game.user().balance, paid);
}

TEST(SingleMachine, TheFreeSpinOfTheWheelPaysAndStartsTheCountdown) {
    for (const char* edition : {"ostrelle", "dravel"}) {
        for (const char* device : {"iphone", "android"}) {
            Harness game({.edition = edition, .device = device});
            const Credits before = game.user().balance;
            game.wait(1s);
            game.tap("bonusBtn");
            game.wait(1s);
            game.tap("wheelSpinBtn");
            tour::wheel_play::waitForPrize(game);
            tour::wheel_play::waitForButtons(game);
            game.tap("lobbyBtn");
            game.waitForNode("timeBonusLabel");
            // Gives the balance label time to catch up before it is compared with the saved
            // balance.
            game.wait(2s);
            EXPECT_GT(game.user().balance, before);
            EXPECT_EQ(tour::machine_play::viewOf(game).balanceLabel->getValue(), game.user().balance);
        }
    }
}

TEST(SingleMachine, AnInstallOfferPaysOnceAndNeverOnIos) {
    for (const char* device : {"iphone", "android"}) {
        SCOPED_TRACE(device);
        Harness game({.edition = "dravel", .device = device});
        const Credits before = game.user().balance;
        game.wait(1s);
        game.tap("getBtn");
        game.waitForOverlay(INSTALL_APP_OVERLAY.name);
        // The flow log has to show the transition and the overlay's entry next to each other and
        // in this order.
        EXPECT_THAT(
            game.app().loggingService->getAppFlowBuffer(),
            testing::HasSubstr(">SEPARATE_MACHINE_UI_showInstallApp_transition1>INSTALL_APP_enterScene"));
        game.tap("icon1Btn");
        // The second tap opens the store page and is counted again, but it may not pay again.
        game.tap("icon1Btn");
        const bool android = std::string_view(device) == "android";
        // On Android the first tap pays 1000 and sets the flag. On iOS both taps still lead to the
        // store, but the balance and the flag stay as they were.
        EXPECT_EQ(game.user().balance, before + (android ? 1000 : 0));
        EXPECT_EQ(game.user().separateMachine.didClickInstallTarvik, android);
        const BuildConstants& ids = game.app().constants;
        const platform::StoreListing tarvik{
            ids.TARVIK_IOS_APP_ID, ids.TARVIK_ANDROID_PACKAGE, "", {"google"}};
        EXPECT_THAT(game.device().pages.storePages, testing::ElementsAre(tarvik, tarvik));
        EXPECT_EQ(game.device().analytics.count("INSTALL_APP_Install_Tarvik"), 2);
    }
}

TEST(SingleMachine, ATapOnItsButtonsDuringAutoSpinOnlyEndsIt) {
    Harness game({.edition = "ostrelle"});
    game.wait(1s);
    tour::machine_play::force(game, tour::video_play::NO_WIN, 20);
    // A reference to the live state, so each later read sees the machine as it is then.
    const MachineState& state = tour::machine_play::viewOf(game).state;
    for (const char* button : {"bonusBtn", "getBtn"}) {
        SCOPED_TRACE(button);
        // Holding the button starts auto spin. The tap that follows is used up by ending it, and
        // even three seconds later neither a scene nor an overlay has opened.
        game.hold("spinBtn", 600ms);
        game.waitUntil([&] { return state.autoSpinModeOn; }, "auto spin");
        game.tap(button);
        EXPECT_FALSE(state.autoSpinModeOn);
        game.wait(3s);
        EXPECT_EQ(game.scene(), VIDEO_MACHINE_SCENE.name);
        EXPECT_EQ(game.overlay(), "");
    }
    // With auto spin off, the same button leads to the wheel as usual.
    game.tap("bonusBtn");
    game.waitForScene(VIDEO_WHEEL_SCENE.name);
}

TEST(Social, APurchaseGivesOnePrizeClaim) {
    Harness game;
    game.app().purchaseLogService->logPurchase("credits");
    game.showOverlay(REAL_PRIZES_OVERLAY.with({}));
    game.wait(1s);
    game.tap("prizeButton");
    EXPECT_TRUE(game.user().purchasesExtended.at(0).reported);
    // The purchase is marked as reported by the first claim, so the second tap finds nothing left
    // to claim.
    game.tap("prizeButton");
    EXPECT_EQ(game.waitForAlert().title, "No new purchases");
}

TEST(Social, ThePrizePageVisitsVkInRussianAndInTheTarvikEditionsAndFacebookElsewhere) {
    // Edition and language decide which of the two page buttons exists; the other is not built at
    // all, so searching for it finds nothing.
    struct Case {
        const char* edition;
        const char* language;
        const char* shown;
        const char* hidden;
    };
    for (const Case& each :
         {Case{"tarvik", "en", "vkButton", "fbButton"}, Case{"ombrel", "ru", "vkButton", "fbButton"},
          Case{"ombrel", "en", "fbButton", "vkButton"}}) {
        SCOPED_TRACE(fmt::format("{} {}", each.edition, each.language));
        Harness game({.edition = each.edition, .prepare = [&](platform::HeadlessPlatform& device) {
                          // Set while the platform is prepared, so the app already starts in this
                          // language.
                          device.device.uiLanguage = each.language;
                      }});
        game.showOverlay(REAL_PRIZES_OVERLAY.with({}));
        EXPECT_FALSE(game.app().scenes.overlay()->view->find(each.hidden));
        game.tap(game.app().scenes.overlay()->view->find(each.shown));
        const bool vk = std::string_view(each.shown) == "vkButton";
        EXPECT_EQ(game.device().analytics.count(vk ? "Real_Prizes_Visit_Us_Vkontakte_Btn"
                                                   : "Real_Prizes_Visit_Us_Fb_Btn"),
                  1);
        const BuildConstants& urls = game.app().constants;
        EXPECT_THAT(game.device().pages.urls,
                    testing::ElementsAre(vk ? urls.VISIT_US_VK_URL : urls.VISIT_US_FACEBOOK_URL));
    }
}

TEST(Social, APrizeClaimTakesThePurchasesOfThisWeekHoweverLongThePageIsOpen) {
    // The start of a week, counted in whole weeks from the Moscow time constant. The purchases lie
    // 300 seconds before and 60 seconds after it.
    constexpr std::int64_t WEEK_START =
        DATE_09_06_2014_00_00_00_MOSCOW_TIME_IN_SECONDS + 100 * SECONDS_IN_ONE_WEEK;
    Harness game({.save =
                      [](UserRecord& user) {
                          user.purchasesExtended = {{.id = "lastWeek", .timeStamp = WEEK_START - 300},
                                                    {.id = "thisWeek", .timeStamp = WEEK_START + 60}};
                      },
                  .prepare =
                      [](platform::HeadlessPlatform& device) {
                          device.clock.setWallTime(std::chrono::seconds(WEEK_START + 120));
                      }});
    game.showOverlay(REAL_PRIZES_OVERLAY.with({}));
    // The 600 seconds exceed both distances. If the week's start drifted along with the wait, at
    // +600 it would drop the purchase at +60, and at -600 it would take in the one at -300.
    game.wait(10min);
    game.tap("prizeButton");
    const UserRecord user = game.user();
    EXPECT_FALSE(user.purchasesExtended.at(0).reported);
    EXPECT_TRUE(user.purchasesExtended.at(1).reported);
    // The claim goes out as one message, even though an older purchase is left unreported.
    EXPECT_EQ(game.device().mail.messages.size(), 1U);
}

}  // namespace
}  // namespace slots
