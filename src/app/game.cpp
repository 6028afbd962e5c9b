/*
 * Builds the parts of the app and drives them. The constructor fills `Parts`, creates the first
 * services, registers the scenes, and gives the stage its error listener and its hold condition,
 * and only then asks for the start-up scene. From then on steps, drawing, touches and keys go
 * straight to the stage, while system events pass through `systemEvents`.
 */
#include "app/game.hpp"

#include "app/error_listener.hpp"
#include "app/house_ad_screen.hpp"
#include "app/scene_registry.hpp"
#include "app/system_events.hpp"
#include "base/random.hpp"
#include "content/application_data.hpp"
#include "content/i18n_service.hpp"
#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/platform.hpp"
#include "scenes/routes/startup.hpp"
#include "services/analytics/flurry_analytics_service.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/packs/image_sheet_service.hpp"
#include "services/packs/resource_pack_service.hpp"
#include "services/player/keychain_service.hpp"
#include "services/player/purchase_log_service.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/player/user_service.hpp"
#include "services/shared_state.hpp"
#include "services/social/game_center_service.hpp"
#include "services/store/video_ad_service.hpp"
#include "services/support/email_service.hpp"
#include "services/time/get_time_service.hpp"
#include "stage/alert_presenter.hpp"
#include "stage/group.hpp"
#include "stage/scene_manager.hpp"
#include "stage/stage.hpp"

namespace slots {
namespace {

// The default seed. The cast drops fractions of a second, so two launches within the same second
// start with the same seed.
std::uint64_t clockSeconds(const platform::Clock& clock) {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(clock.wallTime()).count());
}

/// The services that must exist before the first scene. The start-up scene creates the others.
void createFirstServices(App& app) {
    platform::Platform& platform = app.platform;
    // The log comes first because several services below take it. The lambda refers to the
    // platform object itself, not to this function's local name for it, so it stays valid after
    // the function returns.
    app.loggingService.createOnce([&platform](std::string_view line) { platform.console.print(line); });
    LoggingService& log = *app.loggingService;
    log.print("MAIN: DEVICE PIXEL WIDTH = {} HEIGHT = {} IMAGE SUFFIX = {}", platform.device.pixelWidth,
              platform.device.pixelHeight, platform.device.imageSuffix());

    app.i18nService.createOnce(app.dataFolder, platform.device.uiLanguage);
    app.imageSheets.createOnce(platform);
    app.resourcePackService.createOnce(app);
    app.getTimeService.createOnce(app);
    // From here the order is fixed by what each service takes: the user service needs the
    // keychain, the facade needs the user service, and the purchase log needs the facade. Moving
    // one above what it needs would dereference a service that does not exist yet.
    app.keychainService.createOnce(platform.keychain, app.constants, log);
    app.userService.createOnce(platform.files, *app.keychainService, platform.clock, app.edition, app.random,
                               log);
    app.userFacadeService.createOnce(*app.userService, app.shared.appData, app.shared.user);
    app.purchaseLogService.createOnce(*app.userFacadeService, platform.clock);
    app.emailService.createOnce(platform.mail, platform.files, platform.device, app.constants,
                                *app.i18nService, app.random);
    app.gameCenterService.createOnce(app);
    app.flurryAnalyticsService.createOnce(platform.analytics, platform.clock, platform.device, app.constants,
                                          app.shared.user, log);
    // This one may stay empty, so its users have to test it first, as `SystemEvents::checkVideoAd`
    // does.
    if (VideoAdService::isAvailable(app)) app.videoAdsService.createOnce(app);
}

void showTestBanner(App& app) {
    const stage::TextPtr banner =
        app.stage.topLayer().addText(app.stage, "TEST BUILD, NOT FOR PRODUCTION!", {150, 30},
                                     {.font = app.constants.DEFAULT_FONT, .size = 16});
    banner->name = "testBanner";
}

}  // namespace

// Members are built in the order of their declaration and destroyed in reverse, so that order
// matters. `appData` reads `edition`, `shared` reads `appData`, and the last four members take the
// stage or the app, which therefore still exist when those four are destroyed.
struct Game::Parts {
    // The edition is moved out of `options` at once, so everything after it reads the member
    // `edition` and not `options.edition`.
    Parts(platform::Platform& platform, GameOptions options)
        : edition(std::move(options.edition)),
          appData(loadApplicationData(options.dataFolder, edition)),
          random(options.seed.value_or(clockSeconds(platform.clock))),
          stage(platform.renderer, platform.calls,
                platform.device.isTall() ? stage::Scaling::letterbox : stage::Scaling::stretch),
          app{platform, options.dataFolder, edition, edition.constants, random,
              stage,    stage.scenes(),     shared} {}

    const Edition edition;
    const ApplicationData appData;
    Random random;
    SharedState shared{appData};
    stage::Stage stage;
    App app;
    stage::AlertPresenter alerts{stage, app.platform.dialogs};
    HouseAdScreen houseAdScreen{app};
    ErrorListener errorListener{app};
    SystemEvents systemEvents{app};
};

Game::Game(platform::Platform& platform, GameOptions options)
    : parts_(std::make_unique<Parts>(platform, std::move(options))) {
    App& app = parts_->app;
    createFirstServices(app);
    registerScenes(app);
    // The listener lives in the heap-allocated `Parts`, so the captured reference holds for as
    // long as the parts do.
    app.stage.setErrorListener([&listener = parts_->errorListener](const stage::UnhandledError& error) {
        listener.onUnhandledError(error);
    });
    // What stands for a screen of the device's own covers the app, which waits behind it as in the
    // background.
    app.stage.holdWhile([&parts = *parts_] {
        return parts.app.platform.dialogs.coversApp() || parts.houseAdScreen.isPlaying();
    });
    // This comes after `registerScenes`, which makes the route known, and after the error listener
    // is set, so that an error while the scene is entered is reported.
    app.scenes.gotoScene(STARTUP_SCENE, {});
    if (app.constants.CURRENT_ENVIRONMENT != Environment::Prd) showTestBanner(app);
}

Game::~Game() {
    // Runs before any member of `Parts` is destroyed, so whatever the scenes do while closing
    // still finds the app and its services alive.
    parts_->stage.closeScenes();
}

void Game::step() {
    parts_->stage.step();
}

void Game::draw() {
    parts_->stage.draw();
}

void Game::touch(const platform::TouchInput& input) {
    parts_->stage.touch(input);
}

void Game::key(const platform::KeyInput& input) {
    parts_->stage.key(input);
}

void Game::systemEvent(platform::SystemEvent event) {
    parts_->systemEvents.handle(event);
}

App& Game::app() {
    return parts_->app;
}

// The reference points into `parts_` and lasts only as long as the game. The list stops growing at
// `ERRORS_KEPT`, so a full one does not tell how many errors there were.
const std::vector<std::string>& Game::unhandledErrors() const {
    return parts_->errorListener.errors();
}

}  // namespace slots
