/*
 * Builds the app-wide services into their slots in `App`, each through `createOnce`, so that a
 * repeated start fills only what is missing. `run` sets the order: sound, a fresh player record,
 * countdowns, the catalogue, social services, game services and device services. Later steps
 * dereference what earlier ones made, so moving one up can reach an empty slot. The logging, user
 * facade and i18n services are used but not created here, so they must exist before the call.
 * Progress is logged as time since the start.
 */
#include "scenes/startup/startup_order.hpp"

#include "content/application_data.hpp"
#include "content/build_constants.hpp"
#include "content/lobby_pages.hpp"
#include "content/machine_catalogue.hpp"
#include "content/machine_num_service.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/cloud_variable_service.hpp"
#include "services/jackpot_service.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/shared_state.hpp"
#include "services/social/facebook_friends_reward_service.hpp"
#include "services/social/facebook_friends_service.hpp"
#include "services/social/facebook_service.hpp"
#include "services/social/facebook_share_service.hpp"
#include "services/social/rate_app_service.hpp"
#include "services/sound/sound_loader.hpp"
#include "services/sound/sound_player.hpp"
#include "services/sound/universal_sounds.hpp"
#include "services/spin/bonus_game_service.hpp"
#include "services/spin/spin_service.hpp"
#include "services/store/iap_service.hpp"
#include "services/store/special_offer_service.hpp"
#include "services/store/special_offer_timer_service.hpp"
#include "services/store/stuck_purchases_service.hpp"
#include "services/time/bonus_timer_service.hpp"
#include "services/time/notification_service.hpp"
#include "services/time/real_prizes_timer_service.hpp"
#include "services/time/server_time_sync.hpp"
#include "widgets/loading_glass_pane_widget.hpp"

namespace slots {
namespace {

class StartupOrder {
public:
    // Binds the logger at once, so `app.loggingService` has to be filled before this object is
    // made.
    explicit StartupOrder(App& app)
        : app_(app), log_(*app.loggingService), start_(app.platform.clock.sinceLaunch()) {}

    void run() {
        log_.print("STARTUP_SCREEN: Start time = {:.0f}", start_.count());
        createSound();
        // Runs on a repeated start too, when no service has to be created. It stands ahead of
        // `createDeviceServices`, which reads the player's notification setting from the shared
        // record.
        app_.userFacadeService->refresh();
        createCountdowns();
        createCatalogue();
        createSocialServices();
        logTimeAfter("RUNTIME_SYSTEM_EVENT_LISTENER");
        createGameServices();
        app_.facebookShareService.createOnce(app_);
        createDeviceServices();
        app_.loadingGlassPaneWidget.createOnce(app_);
        logTimeAfter("IAP_SERVICE");
    }

private:
    void createSound() {
        // The sound player below dereferences the channels, so they come first.
        app_.audioChannels.createOnce(app_.platform.audio, log_);
        logTimeAfter("AUDIO_CHANNELS");
        app_.soundLoader.createOnce(app_.platform, log_);
        logTimeAfter("SOUND_LOADER");
        app_.soundPlayer.createOnce(*app_.audioChannels, app_.shared.user, log_);
        logTimeAfter("SOUND_PLAYER");
        // `createOnce` tells whether it has just made the service. The one-time setup hangs on
        // that here and in the steps below, so a second start does not load the sounds again.
        if (app_.universalSounds.createOnce(app_)) app_.universalSounds->load();
        logTimeAfter("UNIVERSAL_SOUNDS");
    }

    void createCountdowns() {
        app_.realPrizesTimerService.createOnce(app_.stage, log_);
        app_.specialOfferTimerService.createOnce(app_.stage, log_);
        app_.specialOfferService.createOnce(app_);
        app_.bonusTimerService.createOnce(app_.stage, log_, app_.shared.appData.timeBonus.everyXSeconds);
        // The answer comes on a later frame, when the notification service exists too.
        if (app_.serverTimeSync.createOnce(app_)) app_.serverTimeSync->requestTime();
        logTimeAfter("BONUS_TIMER_SERVICE");
    }

    void createCatalogue() {
        app_.packVersionService.createOnce(app_.dataFolder);
        // The machine numbers and the lobby pages are both built on the catalogue, so it must
        // precede them.
        app_.machineCatalogue.createOnce(app_.dataFolder);
        app_.machineNumService.createOnce(*app_.machineCatalogue);
        app_.lobbyPages.createOnce(*app_.machineCatalogue, app_.constants.LOBBY_CONFIG_PREFIX,
                                   app_.constants.LOBBY_RESOURCE_PACK_PREFIX);
    }

    void createGameServices() {
        if (app_.jackpotService.createOnce(app_.stage, app_.random)) app_.jackpotService->init(false);
        logTimeAfter("JACKPOT_SERVICE");
        const ApplicationData& appData = app_.shared.appData;
        // The spin service takes the booking by dereference, so the booking is created first, and
        // it in turn needs the user facade.
        app_.spinBooking.createOnce(*app_.userFacadeService, appData, log_);
        app_.spinService.createOnce(*app_.spinBooking, appData, loadClassicTables(app_.dataFolder),
                                    app_.constants.KALDOR_MODE_ON, app_.random);
        app_.bonusGameService.createOnce(appData.bonusGameConfiguration, app_.random);
    }

    void createSocialServices() {
        app_.facebookService.createOnce(app_);
        app_.facebookService->publishInstall();
        app_.facebookFriendsService.createOnce(app_);
        app_.facebookFriendsRewardService.createOnce(app_);
    }

    void createDeviceServices() {
        app_.rateAppService.createOnce(app_);
        if (app_.cloudVariableService.createOnce(app_)) app_.cloudVariableService->init();
        // The saved setting is applied only to a new service; on a repeated start the existing one
        // is left as it is.
        if (app_.notificationService.createOnce(app_.platform.notifications, *app_.i18nService))
            app_.notificationService->setNotificationsEnabled(app_.shared.user.settings.notificationsOn);
        logTimeAfter("NOTIFICATION_SERVICE");
        app_.stuckPurchasesService.createOnce(app_);
        // Both branches fill the same slot. Off iOS it gets the `IapServiceGoogle` variant, and
        // the rest of the app goes through `iapService` either way.
        const bool isNew = app_.platform.device.isIphoneOs()
                               ? app_.iapService.createOnce(app_)
                               : app_.iapService.createOnce<IapServiceGoogle>(app_);
        if (isNew) app_.iapService->init();
    }

    // The figure is cumulative, not the cost of one service: with a start at 1200 ms and a clock
    // at 1450 ms it prints 250, covering everything since the constructor ran.
    void logTimeAfter(std::string_view service) {
        log_.print("STARTUP_SCREEN: After {} time = {:.0f}", service,
                   (app_.platform.clock.sinceLaunch() - start_).count());
    }

    App& app_;
    LoggingService& log_;
    Millis start_;
};

}  // namespace

// The order object lasts for this one statement; what it creates stays behind in `app`.
void createMissingServices(App& app) {
    StartupOrder(app).run();
}

}  // namespace slots
