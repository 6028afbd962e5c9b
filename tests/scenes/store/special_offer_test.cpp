/*
 * Follows the special offer through its cycle of a running offer and a pause, and through its
 * purchase. The helpers read the phase and the seconds left from the services, and shorten a phase
 * by setting its counter, so no test has to sit through a whole one. The tests cover the level at
 * which offers begin, the saved start time and its second copy in the keychain, the overlay
 * closing with its offer, and purchases that outlast the offer or were kept from an earlier run.
 * After a phase change the tests wait a little before they look at the scene.
 */
#include <gmock/gmock.h>

#include "scenes/routes/special_offers.hpp"
#include "services/player/keychain_service.hpp"
#include "services/store/special_offer_service.hpp"
#include "services/store/special_offer_timer_service.hpp"
#include "stage/stage.hpp"
#include "tour/classic_play.hpp"
#include "tour/harness.hpp"

namespace slots {
namespace {

using tour::Harness;

const platform::FilePath RECORD{platform::Folder::documents, "sos"};

bool isActive(Harness& game) {
    return game.app().specialOfferService->checkStateOfOffer();
}

double secondsLeft(Harness& game) {
    return static_cast<double>(game.app().specialOfferTimerService->getSecondsLeft().value());
}

// Sets the running counter and leaves the clock alone, so a phase of up to two hours can end
// within seconds of play.
void endPhaseIn(Harness& game, int seconds) {
    game.app().specialOfferTimerService->setCounting(seconds);
}

std::string textOf(Harness& game, const char* label) {
    return dynamic_cast<BitmapCounterWidget&>(*game.waitForNode(label)).text();
}

// The gift button is not there at once after a launch, hence the wait before the tap.
void openOffer(Harness& game) {
    game.wait(1200ms);
    game.tap("giftBtn");
    game.waitForOverlay(SPECIAL_OFFERS_OVERLAY.name);
}

TEST(SpecialOffer, BeginsAtTheEditionsLevel) {
    const std::pair<const char*, int> cases[]{
        {"tarvik", 11}, {"zerevorare", 11}, {"dusmane", 23}, {"ombrel", 15}};
    for (const auto& [edition, level] : cases) {
        for (const bool reached : {false, true}) {
            Harness game({.edition = edition, .level = reached ? level : level - 1});
            game.wait(1200ms);
            EXPECT_EQ(game.sees("giftBtn"), reached) << edition;
            // Together with the line above this demands exactly one of the two nodes: the crown
            // below the level, the gift from the level on.
            EXPECT_NE(game.sees("crownImage"), reached) << edition;
        }
    }
    Harness reviewer({.level = 1, .prepare = [](auto& device) {
                          // The reply is put in place by prepare, so it is there when the game
                          // asks for it during its launch.
                          device.http.respond("global_variables", {.status = 200, .body = "true"});
                      }});
    endPhaseIn(reviewer, 0);
    reviewer.wait(1200ms);
    EXPECT_TRUE(reviewer.sees("giftBtn")) << "the store's reviewers see offers at any level";
}

TEST(SpecialOffer, TheSavedCycleGivesThePhase) {
    Harness game({.level = 11});
    SpecialOfferService& offer = *game.app().specialOfferService;
    constexpr std::int64_t START = 4'000'000'000'000;
    // The offer lasts 1,199 seconds and the pause 7,200, so a new cycle starts after 8,399. At
    // 600.5 seconds 598.5 are left, cut to 598; at 1,299 the pause is 100 seconds old and has
    // 7,100 left. The rows share one service and run forward in time, so their order matters.
    const std::tuple<std::int64_t, int, bool> cases[]{{0, 1199, true},          {600'500, 598, true},
                                                      {1'199'000, 7200, false}, {1'299'000, 7100, false},
                                                      {8'398'999, 0, false},    {8'399'000, 1199, true}};
    for (const auto& [elapsed, seconds, active] : cases) {
        // Has to come before the check of the state below, which takes no time of its own.
        EXPECT_EQ(offer.getOfferTiming(START + elapsed), seconds) << elapsed;
        EXPECT_EQ(offer.checkStateOfOffer(), active) << elapsed;
    }
}

TEST(SpecialOffer, ADamagedFileGivesWayToTheKeychainAndThenToANewOffer) {
    Harness game({.level = 11});
    game.wait(1s);
    game.device().files.write(RECORD, "garbage");
    game.restart(600s);
    game.wait(1s);
    // The start time survives in the keychain: 1,199 less the 600 seconds away and about two of
    // waiting leaves 597.
    EXPECT_NEAR(secondsLeft(game), 597, 5);

    game.device().files.write(RECORD, "garbage");
    // Now the second copy is unusable too, since its start time is a word and not a number, so a
    // fresh offer with its full time begins.
    game.app().keychainService->saveDataToDevice(Json().set("offerStartTime", "soon"), "sos");
    game.restart();
    game.wait(1s);
    EXPECT_NEAR(secondsLeft(game), 1199, 5);
}

TEST(SpecialOffer, ItsEndClosesTheOverlayAndAPauseLeadsToTheNext) {
    Harness game({.level = 11});
    openOffer(game);
    endPhaseIn(game, 65);
    EXPECT_EQ(textOf(game, "timerLabel"), "01:05");
    EXPECT_EQ(textOf(game, "specialOfferTimeLabel"), "01:05");
    endPhaseIn(game, 2);
    game.waitForOverlay("", 4s);
    game.wait(1s);
    EXPECT_FALSE(game.sees("giftBtn"));
    // The counter has moved on to the pause by itself, nearly at its full two hours.
    EXPECT_NEAR(secondsLeft(game), 7200, 3);

    endPhaseIn(game, 0);
    game.wait(1500ms);
    // 19:58 is 1,198 seconds, a new offer of 1,199 that has run for about one.
    EXPECT_EQ(textOf(game, "specialOfferTimeLabel"), "19:58");
}

TEST(SpecialOffer, APurchaseOutlastsTheOfferPaysOnceAndEndsAllOffers) {
    for (const char* device : {"iphone", "android"}) {
        Harness game({.device = device, .level = 11, .balance = Credits{0}});
        openOffer(game);
        const std::string promised = textOf(game, "creditsLabel");
        game.tap("creditsBuyNowBtn");
        // A cancelled sheet must leave the button usable, as the next tap needs it again.
        game.answerAlert("Cancel");
        game.wait(1s);
        game.tap("creditsBuyNowBtn");
        // Ends the offer while the second sheet is open. The overlay has to stay until the
        // purchase is settled, and closes after that.
        endPhaseIn(game, 0);
        game.wait(3s);
        EXPECT_EQ(game.overlay(), SPECIAL_OFFERS_OVERLAY.name);
        game.answerAlert("Buy");
        game.answerAlert("OK");
        game.wait(2s);
        EXPECT_EQ(game.overlay(), "");
        EXPECT_EQ(textOf(game, "balanceLabel"), promised);

        game.restart(24h);
        game.wait(2s);
        EXPECT_FALSE(isActive(game));
        // Formats the saved balance in the way of the label, so the amount promised on the offer
        // can be compared as text.
        EXPECT_EQ(Formatter().format(game.user().balance), promised);
        EXPECT_THAT(game.user().purchases, testing::ElementsAre("special_offer"));
        EXPECT_THAT(game.user().stuckPurchases, testing::IsEmpty());
    }
}

TEST(SpecialOffer, AKeptPurchaseIsGrantedWithoutTheStoreWhoeverItsBuyerIsByNow) {
    // This player is below the offer's level and has bought before, so what brings the offer up is
    // the entry in stuckPurchases.
    Harness game({.level = 1, .balance = Credits{0}, .save = [](UserRecord& user) {
                      user.totalPurchases = 1;
                      user.purchases = {"creditsPack6"};
                      user.stuckPurchases = {"special_offer"};
                  }});
    openOffer(game);
    game.tap("creditsBuyNowBtn");
    // The first alert after the tap is already the success message; no sheet with a Buy button
    // comes before it.
    EXPECT_EQ(game.waitForAlert().title, "Purchase successful");
    EXPECT_EQ(game.user().balance, 42'000) << "30,000 with 40% free";
    EXPECT_THAT(game.user().stuckPurchases, testing::IsEmpty());
    game.answerAlert("OK");
    endPhaseIn(game, 0);
    game.wait(2s);
    EXPECT_FALSE(isActive(game)) << "nothing is owed any more";
}

TEST(SpecialOffer, ASecondFingerOnBuyDoesNothingOnceTheOverlayGoes) {
    Harness game({.level = 11});
    openOffer(game);
    stage::Stage& stage = game.app().stage;
    // Taken while the overlay is open, because the button can no longer be found once it has
    // closed.
    const Point buy = game.find("creditsBuyNowBtn")->contentBounds().centre();
    constexpr int SECOND_FINGER = 2;
    // The second finger goes down on the button, the first one closes the overlay, and then the
    // second is lifted. That release must not count as a tap on a button that is leaving.
    stage.touch({SECOND_FINGER, platform::TouchPhase::began, stage.toScreen(buy)});
    game.tap(Point{5, 10});  // beside the offer, on the glass pane
    stage.touch({SECOND_FINGER, platform::TouchPhase::ended, stage.toScreen(buy)});
    game.wait(1s);
    EXPECT_EQ(game.overlay(), "");
    EXPECT_FALSE(game.device().dialogs.current()) << "no purchase sheet";
    EXPECT_EQ(game.device().analytics.count("SpecialOffers_Enter"), 1);
}

TEST(SpecialOffer, TheGiftWaitsForTheReels) {
    Harness game({.level = 11, .balance = Credits{5000}});
    game.enterMachine("kolobok");
    game.wait(1200ms);
    game.app().spinBooking->forcedGrids().push(tour::classic_play::SMALL_WIN);
    game.tap("spinBtn");
    // Tapped while the reels turn, so it must have no effect, not even a delayed one once they
    // stop. The same button works right afterwards.
    game.tap("giftBtn");
    tour::classic_play::waitUntilIdle(game);
    EXPECT_EQ(game.overlay(), "");
    openOffer(game);
}

}  // namespace
}  // namespace slots
