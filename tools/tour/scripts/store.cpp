/*
 * Buys from the three pages of the store and shows the discount banners. buyFromPage holds the
 * whole purchase, so the full tour and the two special launches share the same steps and the same
 * check. It expects the store to be open on the right page, which openStore or a tap on a tab has
 * to see to.
 */
#include "scenes/routes/store.hpp"

#include "scenes/store/discount_banners.hpp"
#include "services/store/store_discount_service.hpp"
#include "stage/scene_manager.hpp"
#include "tour/script.hpp"

namespace slots::tour {
namespace {

void openStore(Harness& game) {
    game.tap("storeBtn");
    game.waitForOverlay(STORE_OVERLAY.name);
}

// The count of purchases is read first and must be exactly one higher at the end. "Buy" answers
// the purchase sheet and "OK" the message after it; both dialogs must be gone before another page
// is opened.
void buyFromPage(Harness& game, const std::string& page) {
    const auto purchases = game.user().totalPurchases;
    game.tap("total3");
    game.picture(page);
    game.tap("buyNowBtn");
    game.wait(600ms);
    game.picture(page + "-sheet");
    game.answerAlert("Buy");
    game.answerAlert("OK");
    game.expect(game.user().totalPurchases == purchases + 1, "one more purchase");
    game.wait(400ms);
}

void buyOfEverything(Harness& game) {
    openStore(game);
    buyFromPage(game, "credits");
    game.picture("credits-bought");
    // The page name also makes the tab's name, as in "charms" and "charmsTab". Credits need no
    // tap, as the store opens on them.
    for (const std::string page : {"charms", "boosts"}) {
        game.tap(page + "Tab");
        buyFromPage(game, page);
    }
    game.tap("closeBtn");
    game.waitForOverlay("");
}

void showEveryBanner(Harness& game) {
    // The host keeps a reference to the current scene, so that scene must stay for the whole loop.
    // The cast throws if it is not a Screen. The two callbacks do nothing.
    const BannerHost host{dynamic_cast<Screen&>(*game.app().scenes.currentScene()), [] {}, [] {}};
    // Pairs of banner kind and name; the name serves for the picture too.
    for (const auto& [kind, name] : {std::pair{"DefaultDiscountBanner", "tv_default"},
                                     {"OmbrelDownloadBanner", "fendrik_download"},
                                     {"Ombrel2DownloadBanner", "ombrel2_download"},
                                     {"CalvoroDownloadBanner", "calvoro_download"},
                                     {"Installs1kkBanner", "installs_1kk"},
                                     {"NewYear2015Banner", "NewYear2015"}}) {
        showDiscountBanner(host, {name, {.specificBanner = kind}});
        game.wait(400ms);
        game.picture(name);
        game.tap("discountBanner");
        // A banner must be gone before the next is shown, or the tap could land on the old one.
        game.expect(!game.sees("discountBanner"), "the banner to close");
    }
}

}  // namespace

void storeScripts(Scripts& scripts) {
    for (const std::string device : {"iphone", "android"})
        scripts.add("store/" + device, {.device = device}, buyOfEverything);
    // A high level and a million status points bring out the longest numbers.
    const Launch whale{
        .edition = "ombrel", .level = 900, .save = [](UserRecord& user) { user.statusPoints = 1'000'000; }};
    // Both launches buy credits alone, so they share one play and differ just in the name and the
    // launch.
    for (const auto& [name, launch] :
         {std::pair{"largest_numbers", whale}, {"single_machine", Launch{.edition = "ostrelle"}}}) {
        scripts.add(std::string("store/") + name, launch, [](Harness& game) {
            openStore(game);
            buyFromPage(game, "credits");
        });
    }
    scripts.add("store/banners", {}, showEveryBanner);
}

}  // namespace slots::tour
