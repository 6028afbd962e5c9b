/*
 * Decides whether the player is due one of two promotions and books the credits when the alert is
 * answered. The first goes through a table of offers for sibling apps and remembers in the
 * player's record which were seen and used. The second is tied to two calendar days and a first
 * launch, and guards against double payment with a flag that lasts for one run.
 */
#include "services/social/promotions.hpp"

#include <algorithm>

#include "content/build_constants.hpp"
#include "content/edition.hpp"
#include "content/i18n_service.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/pages.hpp"
#include "platform/platform.hpp"
#include "services/app.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/player/user_service.hpp"
#include "services/shared_state.hpp"

namespace slots {

namespace {

constexpr Credits APP_OF_THE_DAY_REWARD = 10000;

// An offer counts only while `active`, and only in editions whose prefix is in `projects`. The
// `key` is saved in the player's record and is part of the text keys, so a changed key would count
// as a new offer and need new texts.
struct AppPromotion {
    std::string key;
    bool active;
    std::vector<std::string> projects;
    int minSpins;
    Credits reward;
    platform::StoreListing target;
};

std::vector<AppPromotion> promotions(const BuildConstants& ids) {
    return {{"ombrelToTarvik_2014_08",
             true,
             {"ombrel", "fendrik"},
             200,
             5000,
             {ids.TARVIK_IOS_APP_ID, ids.TARVIK_ANDROID_PACKAGE, "", {"google"}}},
            {"ombrelTarvikToOstrel_2014_10",
             false,
             {"ombrel", "tarvik"},
             100,
             5000,
             {ids.OSTRELLE_IOS_APP_ID, ids.OSTRELLE_ANDROID_PACKAGE, "", {"google"}}}};
}

// Compares the local date, not the UTC one. With an offset of four hours, 21 April 21:00 UTC is 22
// April 01:00 and counts.
bool isAppOfTheDay(const platform::Clock& clock) {
    using namespace std::chrono;
    const auto now = duration_cast<seconds>(clock.wallTime());
    const year_month_day today{floor<days>(sys_seconds{now + clock.utcOffset(now)})};
    return today == year{2014} / 4 / 22 || today == year{2014} / 4 / 23;
}

}  // namespace

void showCurrentPromotion(App& app, Callback onReward) {
    const UserRecord& player = app.userFacadeService->refresh();
    for (const AppPromotion& offer : promotions(app.constants)) {
        // An offer is due from exactly `minSpins` on: with 200, a player with 199 spins is passed
        // over. One seen before is skipped even if it was never accepted.
        if (!offer.active || player.totalSpins < offer.minSpins ||
            !std::ranges::count(offer.projects, app.edition.getPrefix(PrefixKind::AppPromotionService)) ||
            std::ranges::count(player.appPromotionsSeen, offer.key) ||
            std::ranges::count(player.appPromotionsUsed, offer.key))
            continue;
        // Booked before the alert opens, so an alert that is declined or never answered does not
        // come back.
        app.userFacadeService->update([&](UserRecord& user) { user.appPromotionsSeen.push_back(offer.key); });
        const auto text = [&](const char* part) {
            return app.i18nService->getText("promo_" + offer.key + part);
        };
        // The first offer due is the one shown.
        const auto onAnswer = [&app, offer, onReward = std::move(onReward)](std::size_t button) {
            // The buttons count from 0 in the order given to the alert, so 0 is the yes button and
            // must stay first.
            if (button != 0) return;
            // The credits and the used key go into one update, so neither is saved without the
            // other. The store page opens last, when the reward is already booked.
            app.userFacadeService->update([&](UserRecord& user) {
                user.balance += offer.reward;
                user.appPromotionsUsed.push_back(offer.key);
            });
            onReward();
            app.platform.pages.openStorePage(offer.target);
        };
        // The answer holds its own copy of the offer, because the table is gone once this function
        // returns.
        return app.platform.dialogs.showAlert(
            {text("_Heading"), text("_Body"), {text("_ButtonYes"), text("_ButtonNo")}}, onAnswer);
    }
}

void showPromotionReward(App& app, Callback onReward) {
    const platform::Device& device = app.platform.device;
    // The cheap flag comes first. It is set by an answer and not by the showing, so an unanswered
    // alert can appear again in the same run.
    if (app.shared.userReceivedPromotionBonus || !app.userService->launchedAppForTheFirstTime() ||
        !device.isIphoneOs() || !device.is_iPad() || !isAppOfTheDay(app.platform.clock))
        return;
    const auto text = [&](const std::string& part) {
        return app.i18nService->getText("appOfTheDayPromotion_20140422_Russia_iPad_" + part);
    };
    app.platform.dialogs.showAlert({text("Heading"), text("Body"), {text("Button")}},
                                   [&app, onReward = std::move(onReward)](std::size_t /*button*/) {
                                       // `exchange` sets the flag and gives its old value, so if
                                       // two alerts were open, the second answer adds nothing.
                                       if (std::exchange(app.shared.userReceivedPromotionBonus, true)) return;
                                       app.userFacadeService->addCredits(APP_OF_THE_DAY_REWARD);
                                       onReward();
                                   });
}

}  // namespace slots
