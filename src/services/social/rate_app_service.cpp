/*
 * Opens the rating page of the store and pays a one-time bonus shortly after the tap. The saved
 * `gotBonusForRateApp` flag decides on the payment and is checked both at the tap and when the
 * timer fires. The payment follows the tap; whether the player rates the app is not checked.
 */
#include "services/social/rate_app_service.hpp"

#include "content/application_data.hpp"
#include "content/build_constants.hpp"
#include "platform/pages.hpp"
#include "platform/platform.hpp"
#include "services/app.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/shared_state.hpp"

namespace slots {
namespace {

constexpr Millis BONUS_DELAY = 300ms;

}  // namespace

RateAppService::RateAppService(App& app) : app_(app), scope_(app.stage) {}

void RateAppService::rateApp(Callback onBonus) {
    // Two taps within 300 ms both pass this check and start a timer. The first to fire sets the
    // flag, and the second then stops at its own check.
    if (!app_.userFacadeService->refresh().settings.gotBonusForRateApp) {
        scope_.after(BONUS_DELAY, [this, onBonus = std::move(onBonus)] {
            // Read afresh: a spin, or another tap's bonus, may have been booked meanwhile.
            if (app_.userFacadeService->getUser().settings.gotBonusForRateApp) return;
            // Balance and flag change in one update, so the bonus cannot be saved without the mark
            // that it was paid.
            app_.userFacadeService->update([this](UserRecord& user) {
                user.balance += app_.shared.appData.bonusForRateApp;
                user.settings.gotBonusForRateApp = true;
            });
            if (onBonus) onBonus();
        });
    }
    const BuildConstants& constants = app_.constants;
    // Opens at once, before the timer fires, and also for a player who has had the bonus.
    app_.platform.pages.openRatePage({.iosAppId = constants.IOS_APP_ID,
                                      .androidPackage = constants.ANDROID_APP_PACKAGE,
                                      .nookEan = constants.NOOK_APP_EAN,
                                      .androidStores = {"google", "samsung", "amazon", "nook"}});
}

}  // namespace slots
