#include <gmock/gmock.h>

#include "content/application_data.hpp"
#include "scenes/routes/real_prizes.hpp"
#include "services/player/purchase_log_service.hpp"
#include "services/shared_state.hpp"
#include "services/social/facebook_friends_service.hpp"
#include "services/social/facebook_service.hpp"
#include "tour/machine_play.hpp"
#include "tour/wheel_play.hpp"

namespace slots {
namespace {

using platform::SocialEvent;
using tour::Harness;

TEST(Social, OnlyNewWellFormedRecipientsArePaidFor) {
    Harness game;
    game.app().facebookFriendsService->handleSelectedInvitedFriendsUids({"7"});
    game.app().facebookService->setConnected(true);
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
    friends.handleSelectedInvitedFriendsUids({"12345678901234567890"});
    game.device().files.remove({.path = "fbbb"});
    EXPECT_EQ(friends.getInvitedFriends().at(0).uid, "12345678901234567890");
    game.device().files.remove({.path = "fbbb2"});
    EXPECT_TRUE(friends.getInvitedFriends().empty());
    EXPECT_TRUE(friends.getInvitedFriends().empty());
}

TEST(Social, ALoginThatOutlivesTheSettingsStillConnects) {
    Harness game;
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
    Harness game({.device = "ipad", .prepare = [](platform::HeadlessPlatform& device) {
                      device.clock.setWallTime(1'398'168'000s);  // noon of 22 April 2014
                  }});
    const Credits before = game.user().balance;
    game.answerAlert(game.waitForAlert().buttons.at(0));
    game.step(2);
    game.restart();
    EXPECT_EQ(game.user().balance, before + 10000);
    EXPECT_EQ(game.device().dialogs.current(), nullptr);
}

TEST(Social, TheRateAndPageBonusesArePaidOnceAcrossARestart) {
    Harness game;
    const Credits expected = game.user().balance + 1000 + game.app().shared.appData.bonusForRateApp;
    for (const bool first : {true, false}) {
        game.tap("vkButton");
        if (first) game.answerAlert(game.waitForAlert().buttons.at(1));
        game.tap("settingsBtn");
        game.tap("rateUsBtn");
        game.wait(1s);
        game.restart();
        EXPECT_EQ(game.user().balance, expected);
    }
}

TEST(Social, AResumeSubmitsTheScores) {
    Harness game;
    game.wait(1s);
    game.changeUser([](UserRecord& user) { user.balance = 987654; });
    game.resume();
    EXPECT_THAT(game.device().gameNetwork.scores().dump(), testing::HasSubstr("987654"));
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
            game.wait(2s);
            EXPECT_GT(game.user().balance, before);
            EXPECT_EQ(tour::machine_play::viewOf(game).balanceLabel->getValue(), game.user().balance);
        }
    }
}

TEST(Social, APurchaseGivesOnePrizeClaim) {
    Harness game;
    game.app().purchaseLogService->logPurchase("credits");
    game.showOverlay(REAL_PRIZES_OVERLAY.with({}));
    game.wait(1s);
    game.tap("prizeButton");
    EXPECT_TRUE(game.user().purchasesExtended.at(0).reported);
    game.tap("prizeButton");
    EXPECT_EQ(game.waitForAlert().title, "No new purchases");
}

}  // namespace
}  // namespace slots
