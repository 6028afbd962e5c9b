/*
 * Follows the special offer from the gift button to the purchase, and the video ad from the
 * consent dialog to the reward. The native dialogs are answered by the text of a button, and the
 * overlay by taps. The plays read the balance before they act and compare it afterwards, so the
 * pictures come with a check that the credits arrived. offersScripts runs the purchase on two
 * devices and switches the ads on through launch settings.
 */
#include "scenes/routes/special_offers.hpp"
#include "tour/script.hpp"

namespace slots::tour {
namespace {

// Two alerts come one after the other: the purchase sheet, answered with "Buy", and the
// confirmation, answered with "OK". The second must be answered too before the final check of the
// balance and the gift button.
void buyTheOffer(Harness& game) {
    const Credits before = game.user().balance;
    game.wait(1500ms);
    game.picture("gift");
    game.tap("giftBtn");
    game.waitForOverlay(SPECIAL_OFFERS_OVERLAY.name);
    game.wait(300ms);
    game.picture("offer");
    game.tap("creditsBuyNowBtn");
    game.waitForAlert();
    game.wait(300ms);
    game.picture("sheet");
    game.answerAlert("Buy");
    game.waitForAlert();
    game.wait(1500ms);
    game.picture("bought");
    game.answerAlert("OK");
    game.expect(game.user().balance > before && !game.sees("giftBtn"), "the credits have replaced the gift");
}

void showTheGiftIn(Harness& game, const std::string& machine) {
    game.enterMachine(machine);
    game.wait(1500ms);
    game.picture("gift");
    game.tap("giftBtn");
    game.waitForOverlay(SPECIAL_OFFERS_OVERLAY.name);
    game.wait(300ms);
    game.picture("offer");
}

void showDialog(Harness& game, const std::string& moment, const std::string& answer) {
    game.waitForAlert();
    game.wait(300ms);
    game.picture(moment);
    game.answerAlert(answer);
}

// Runs the ad twice. The first time it must pay exactly 1000 credits; the second time no network
// has an ad, and a dialog says so.
void watchAnAd(Harness& game) {
    const Credits before = game.user().balance;
    showDialog(game, "consent", "Watch");
    game.waitForNode("houseAd");
    game.wait(1s);
    game.picture("spinning");
    game.wait(3s);
    game.picture("won");
    game.waitUntil([&] { return game.user().balance == before + 1000; }, "the reward");

    // The full list of networks is marked as empty before the app is suspended, so that the
    // consent given after the resume finds no ad to show.
    game.device().ads.withoutAds = {platform::AD_NETWORKS.begin(), platform::AD_NETWORKS.end()};
    game.suspend();
    game.resume();
    game.answerAlert("Watch");
    showDialog(game, "none", "OK");
}

// Scripts the server's reply on the platform itself, which is why it is handed over as the
// launch's prepare step and not called from a play.
void enterReviewMode(platform::HeadlessPlatform& device) {
    device.http.respond("global_variables", {.status = 200, .body = "true"});
}

}  // namespace

void offersScripts(Scripts& scripts) {
    for (const std::string device : {"iphone", "android"})
        scripts.add("offers/buy_" + device, {.device = device, .level = 20}, buyTheOffer);
    scripts.add("offers/classic", {.level = 20}, [](Harness& game) { showTheGiftIn(game, "kolobok"); });
    // The gift is pictured twice: where the launch lands, and again inside the machine.
    scripts.add("offers/video", {.edition = "ombrel", .level = 20}, [](Harness& game) {
        game.wait(1500ms);
        game.picture("gift");
        showTheGiftIn(game, "pyramid");
    });
    scripts.add("offers/ad", {.settings = {"VIDEO_ADS_ACTIVE=true"}, .level = 12}, watchAnAd);
    scripts.add("offers/review_ad",
                {.device = "iphone", .settings = {"VIDEO_ADS_ACTIVE=true"}, .prepare = enterReviewMode},
                [](Harness& game) { showDialog(game, "consent", "No"); });
}

}  // namespace slots::tour
