/*
 * Plays video ads against simulated networks and checks when the player is asked, what is paid and
 * what stands still meanwhile. The question comes after a launch or a return from the background,
 * and an answer of "Watch" starts an ad; some tests skip the question and call the service
 * directly. A whole ad adds 1,000 credits to the 5,000 a launch starts with, so a balance of 6,000
 * means one payment. Most tests turn down the question of the launch first, since an open alert
 * would be in the way of their taps.
 */
#include <gmock/gmock.h>

#include "services/shared_state.hpp"
#include "services/store/video_ad_service.hpp"
#include "stage/stage.hpp"
#include "tour/classic_play.hpp"
#include "tour/harness.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots {
namespace {

using platform::AD_NETWORKS;
using platform::AdNetwork;
using tour::Harness;

// The defaults are a combination that is offered ads; a test changes the one part it is about.
tour::Launch withAds(std::string edition = "tarvik", std::string device = "iphone", int level = 12) {
    return {.edition = std::move(edition),
            .device = std::move(device),
            .settings = {"VIDEO_ADS_ACTIVE=true"},
            .level = level,
            .balance = Credits{5000}};
}

// Gives the question a second and a half to come up. Any open dialog counts, so earlier ones have
// to be answered before this is called.
bool asks(Harness& game) {
    game.wait(1500ms);
    return game.device().dialogs.current() != nullptr;
}

void comeBack(Harness& game) {
    game.suspend();
    game.resume();
}

std::string shownBalance(Harness& game) {
    return dynamic_cast<BitmapCounterWidget&>(*game.find("balanceLabel")).text();
}

TEST(VideoAd, IsOfferedByEditionPlatformLevelAndPurchases) {
    // The editions differ in level and in platform: the rows for "ombrel" are offered on Android
    // at 17 but not on an iPhone at 16, and the ones for "fendrik" differ by device alone at the
    // same level.
    const std::tuple<const char*, const char*, int, bool> cases[]{
        {"tarvik", "iphone", 11, false}, {"tarvik", "android", 12, true},  {"ombrel", "iphone", 16, false},
        {"ombrel", "android", 17, true}, {"fendrik", "android", 17, true}, {"fendrik", "iphone", 17, false},
        {"dusmane", "iphone", 40, false}};
    for (const auto& [edition, device, level, offered] : cases) {
        Harness game(withAds(edition, device, level));
        EXPECT_EQ(asks(game), offered) << edition << ' ' << device << ' ' << level;
    }
    // One purchase is enough to stop the question in a setup that is otherwise offered ads.
    tour::Launch buyer = withAds();
    buyer.save = [](UserRecord& user) { user.purchases = {"creditsPack1"}; };
    Harness game(buyer);
    EXPECT_FALSE(asks(game));
}

TEST(VideoAd, TheDebugInfoTellsWhichNetworksHaveAnAdWhetherEnabledOrNot) {
    Harness game(withAds());
    game.answerAlert("No, thanks");
    VideoAdService& ads = *game.app().videoAdsService;
    // Disabling a network does not change its line, which stays true below; taking away its ad
    // does, as the last line shows.
    ads.setProviderEnabled(AdNetwork::vungle, false);
    game.device().ads.withoutAds = {AdNetwork::unityAds};
    EXPECT_EQ(ads.getAdsInfoForDebug(),
              "VUNGLE READY: true\nAD_COLONY READY: true\nCHART_BOOST READY: true\nUNITY_ADS READY: false");

    // Chartboost has no account for this edition on Android, so it never loads.
    Harness android(withAds("ombrel", "android", 17));
    android.answerAlert("No, thanks");
    EXPECT_EQ(android.app().videoAdsService->getAdsInfoForDebug(),
              "VUNGLE READY: true\nAD_COLONY READY: true\nCHART_BOOST READY: false\nUNITY_ADS READY: true");
}

TEST(VideoAd, EveryNetworkPaysOnceForAWholeAdAndNothingForAClosedOne) {
    // Indexed below with the value of the network, so the order of the names has to follow that of
    // the enum.
    const char* events[]{"Vungle_Ad_Watched", "AdColony_Ad_Watched", "ChartBoost_Ad_Watched",
                         "UnityAds_Ad_Watched"};
    for (const AdNetwork network : AD_NETWORKS) {
        Harness game(withAds());
        // Leaves one network enabled, so the ad can come from no other.
        for (const AdNetwork other : AD_NETWORKS)
            game.app().videoAdsService->setProviderEnabled(other, other == network);
        game.answerAlert("Watch");
        // Closes the ad early. The wait afterwards is long enough for a late payment to show up in
        // the balance.
        game.tap("closeAdBtn");
        game.wait(6s);
        EXPECT_EQ(game.user().balance, 5000);

        comeBack(game);
        game.answerAlert("Watch");
        // A return in the middle of the ad must neither ask again nor break the ad off, which
        // still pays at its end.
        comeBack(game);
        EXPECT_FALSE(asks(game)) << "during an ad";
        game.wait(7s);
        EXPECT_EQ(game.user().balance, 6000);
        EXPECT_EQ(shownBalance(game), "6,000");
        // Two entries, as the closed ad was shown as well; the event below counts just the whole
        // one.
        EXPECT_THAT(game.device().ads.shown, testing::ElementsAre(network, network));
        EXPECT_EQ(game.device().analytics.count(events[static_cast<int>(network)]), 1);
    }
}

TEST(VideoAd, AsksOnlyOnceAndNotAfterAScreenOfTheSystem) {
    Harness game(withAds());
    game.waitForAlert();
    // The question is still open on this return and must not be stacked: after one answer there is
    // no second dialog.
    comeBack(game);
    game.answerAlert("No, thanks");
    EXPECT_FALSE(asks(game));
    // Skips a single return: the one right after it asks nothing, and the next one asks again.
    game.app().shared.canDisplayVideoAd = false;
    comeBack(game);
    EXPECT_FALSE(asks(game));
    comeBack(game);
    EXPECT_TRUE(asks(game));
}

TEST(VideoAd, ThePurchaseSheetOfTheAppsOwnStoreSkipsNoAd) {
    Harness game(withAds());
    game.answerAlert("No, thanks");
    game.tap("storeBtn");
    game.tap("buyNowBtn");
    game.answerAlert("Cancel");
    // The app's own sheet must not use up the question for this return.
    comeBack(game);
    EXPECT_TRUE(asks(game));
}

TEST(VideoAd, ANetworksErrorIsToldAndBlocksNothing) {
    Harness game(withAds());
    game.answerAlert("Watch");
    game.device().ads.fail(AdNetwork::adColony);
    EXPECT_EQ(game.waitForAlert().title, "No videos right now");
    // The failed ad has to be cleared from the state, or it would pass for one still on screen.
    EXPECT_TRUE(game.app().videoAdsService->noAdIsShownRightNow());
}

TEST(VideoAd, PaysInAMachineAndAfterItsSceneHasGone) {
    Harness game(withAds());
    game.answerAlert("No, thanks");
    game.enterMachine("kolobok");
    game.app().videoAdsService->displayAd();
    game.wait(7s);
    // Reads the label and not the record, so the machine on screen has to take up the new balance.
    EXPECT_EQ(shownBalance(game), "6,000");

    tour::Launch launch = withAds();
    launch.blankScenes = {"scenes.lobby"};
    Harness leaving(launch);
    leaving.answerAlert("No, thanks");
    leaving.enterMachine("kolobok");
    leaving.tap("lobbyBtn");
    // The ad starts after the machine has gone, so the payment cannot depend on that scene. The
    // record is read here, as the lobby is blank in this launch.
    leaving.waitForScene("scenes.lobby");
    leaving.app().videoAdsService->displayAd();
    leaving.wait(7s);
    EXPECT_EQ(leaving.user().balance, 6000);
}

TEST(VideoAd, AutoSpinWaitsBehindTheAdAndGoesOnAfterIt) {
    Harness game(withAds());
    game.answerAlert("No, thanks");
    game.enterMachine("kolobok");
    tour::machine_play::force(game, tour::classic_play::NO_WIN, 100);
    game.hold("spinBtn", 600ms);
    // Two spins prove that auto spin runs by itself before the ad covers it.
    game.waitUntil([&] { return game.user().totalSpins >= 2; }, "auto spin");
    game.app().videoAdsService->displayAd();
    // The readings below are taken once the ad is up, so a spin that starts just before it does
    // not count.
    game.waitForNode("houseAd");
    const std::int64_t spins = game.user().totalSpins;
    const Millis now = game.app().stage.now();
    game.wait(4s);
    // The ad is still there after the four seconds, so the standstill was measured during it and
    // not after it.
    EXPECT_TRUE(game.sees("houseAd"));
    EXPECT_EQ(game.user().totalSpins, spins);
    EXPECT_EQ(game.app().stage.now(), now);
    // Two more spins are needed, one of which may have been under way when the ad began.
    game.waitUntil([&] { return game.user().totalSpins > spins + 1; }, "auto spin after the ad");
    EXPECT_FALSE(game.sees("houseAd"));
}

TEST(VideoAd, TheReviewTeamIsAlwaysAskedAndNeverPaid) {
    // Level 1 is below the level for offers, so it is the reply set in prepare that brings the
    // question.
    tour::Launch launch = withAds("tarvik", "iphone", 1);
    launch.prepare = [](auto& device) {
        device.http.respond("global_variables", {.status = 200, .body = "true"});
    };
    Harness game(launch);
    game.answerAlert("No");
    // A refusal does not end the asking: the next return brings the question again.
    comeBack(game);
    EXPECT_EQ(game.waitForAlert().title, "Video Ad!");
    game.answerAlert("Yes");
    game.wait(7s);
    EXPECT_EQ(game.device().ads.shown.size(), 1U);
    // The ad was shown in full, yet the balance is that of the launch.
    EXPECT_EQ(game.user().balance, 5000);
}

}  // namespace
}  // namespace slots
