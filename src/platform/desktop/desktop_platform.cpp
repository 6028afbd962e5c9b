/*
 * Builds the desktop's services, gathers them in one `Platform` for the game, and runs the main
 * loop with sound tied to it. Members are constructed in the order the class declares them: the
 * lock on the data folder first, `calls_` and `device_` before the services that are given them,
 * and `platform_` last, since it is put together from the others. A new service has to be declared
 * after whatever it uses.
 */
#include "platform/desktop/desktop_platform.hpp"

#include <SDL.h>

namespace slots::platform {

DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : lock_(options.dataFolder),
      device_(options.device),
      console_(options.verbose),
      files_(options.dataFolder, options.resources),
      keychain_(options.dataFolder / "keychain"),
      renderer_({.title = device_.appName, .screen = {device_.pixelHeight, device_.pixelWidth}},
                options.resources),
      store_(options.dataFolder / "store.json", device_, clock_, dialogs_, calls_),
      analytics_(options.dataFolder / "analytics.log"),
      mail_(options.dataFolder / "mail", dialogs_),
      pages_(device_,
             [this](const std::string& url) {
                 if (SDL_OpenURL(url.c_str()) != 0) console_.print("PAGES: Cannot open " + url);
             }),
      socialNetwork_(options.dataFolder / "social_login", clock_, dialogs_, calls_),
      gameNetwork_(options.dataFolder / "leaderboards.json", dialogs_, calls_),
      platform_{.calls = calls_,
                .device = device_,
                .clock = clock_,
                .console = console_,
                .files = files_,
                .keychain = keychain_,
                .renderer = renderer_,
                .audio = audio_,
                .dialogs = dialogs_,
                .billing = store_,
                .ads = ads_,
                .http = http_,
                .zip = zip_,
                .analytics = analytics_,
                .notifications = notifications_,
                .mail = mail_,
                .pages = pages_,
                .socialNetwork = socialNetwork_,
                .gameNetwork = gameNetwork_,
                .idleTimer = idleTimer_} {}

void DesktopPlatform::run(const LoopHandlers& game) {
    auto handlers = game;
    handlers.step = [&] {
        // Sound moves by one fixed frame per step, not by real time, so it keeps pace with the
        // game when a late frame takes several steps.
        audio_.advance(FRAME_TIME);
        game.step();
    };
    handlers.systemEvent = [&](SystemEvent event) {
        // Any event other than these two lifts the suspension of the sound.
        audio_.setSuspended(event == SystemEvent::applicationSuspend ||
                            event == SystemEvent::applicationExit);
        game.systemEvent(event);
    };
    runMainLoop(renderer_.display(), handlers);
}

}  // namespace slots::platform
