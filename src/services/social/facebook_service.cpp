/*
 * Guards requests to the social network with a login check. A request runs at once if the session
 * is valid and its permissions are held; otherwise it waits in `functionToCallAfterLogin_` until a
 * login event arrives. Events of the kit pass through `onEvent`, which updates the login state
 * first, then runs the waiting request, then tells the current listener. The login state lives in
 * memory, while the "connected" setting is saved with the player, so the two can differ.
 */
#include "services/social/facebook_service.hpp"

#include <algorithm>

#include <fmt/ranges.h>

#include "content/build_constants.hpp"
#include "platform/clock.hpp"
#include "platform/platform.hpp"
#include "services/analytics/flurry_analytics_service.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/shared_state.hpp"

namespace slots {

using platform::SocialEvent;

FacebookService::FacebookService(App& app) : app_(app), scope_(app.stage) {}

bool FacebookService::sessionValid() const {
    // The session ends on the second of its expiration: with a date of 1000 it is valid at 999 and
    // expired at 1000.
    const bool expired =
        expirationDate_ && app_.platform.clock.wallTime() >= std::chrono::seconds(*expirationDate_);
    app_.loggingService->print("FACEBOOK_SERVICE: sessionValid check, {}",
                               !loggedIn_ ? "loggedIn = FALSE"
                               : expired  ? "loggedIn = TRUE, but session expired!"
                                          : "all fine!");
    return loggedIn_ && !expired;
}

void FacebookService::makeRequest(Callback request, Listener callback, const Permissions& permissions) {
    callbackFunction_ = std::move(callback);
    // Finds the first permission not yet held. One missing permission forces a login even while
    // the session is valid.
    const auto missing = std::ranges::find_if(permissions, [this](const std::string& name) {
        return std::ranges::count(currentPermissions_, name) == 0;
    });
    if (missing != permissions.end()) {
        app_.loggingService->print(
            "FACEBOOK_SERVICE: Current permissions = {}, they don't have [{}] permission!",
            currentPermissions_, *missing);
    }
    if (sessionValid() && missing == permissions.end()) {
        // Drops a request still waiting for an earlier login, so that a late login event does not
        // run it.
        functionToCallAfterLogin_ = nullptr;
        return request();
    }
    if (!app_.constants.FACEBOOK_APP_ID) {
        // The failure takes the way through the timer and `onEvent`, as a reply of the kit would,
        // instead of calling the listener from here.
        scope_.after(0ms, [this] { onEvent({.phase = "loginFailed"}, {}); });
        return;
    }
    functionToCallAfterLogin_ = std::move(request);
    app_.shared.canDisplayVideoAd = false;
    // The permissions are captured by value, because the answer comes after the caller's list may
    // be gone.
    app_.platform.socialNetwork.login(
        permissions,
        scope_.guard([this, permissions](const SocialEvent& event) { onEvent(event, permissions); }));
}

void FacebookService::onEvent(const SocialEvent& event, const Permissions& asked) {
    LoggingService& log = *app_.loggingService;
    log.print("FACEBOOK_SERVICE: eventListener, event = phase: {}, isError: {}, response: {}", event.phase,
              event.isError, event.response);
    // The state is brought up to date before the waiting request runs, so that a `makeRequest`
    // inside it sees the new login. All permissions asked for count as granted.
    if (event.isLogin()) {
        loggedIn_ = true;
        expirationDate_ = event.expiration;
        setConnected(true);
        for (const std::string& name : asked) {
            if (std::ranges::count(currentPermissions_, name) > 0) continue;
            log.print("FACEBOOK_SERVICE: Adding new permission [{}] to current permissions = {}", name,
                      currentPermissions_);
            currentPermissions_.push_back(name);
        }
        // The field is emptied before the call, so a second login event does not repeat the
        // request, and a new one stored during the call is kept.
        if (const Callback request = std::exchange(functionToCallAfterLogin_, nullptr)) request();
    } else if (event.type == SocialEvent::Type::session) {
        endLogin();
    }
    // Calls a copy, since the listener may make another request, which replaces
    // `callbackFunction_` while it is still running.
    if (const Listener callback = callbackFunction_) callback(event);
}

// Forgetting the permissions makes the next request that needs one log in again.
void FacebookService::endLogin() {
    loggedIn_ = false;
    expirationDate_.reset();
    currentPermissions_.clear();
    setConnected(false);
}

// Reads the saved setting and not the session: after a restart it can be true while `sessionValid`
// is false.
bool FacebookService::isConnected() {
    return app_.userFacadeService->refresh().settings.connectedToFb;
}

void FacebookService::setConnected(bool connected) {
    // `onEvent` comes here at each login, so without this return every login would log and save
    // again.
    if (isConnected() == connected) return;
    app_.flurryAnalyticsService->logEvent(connected ? "Facebook_Connected" : "Facebook_Not_Connected");
    app_.userFacadeService->update(
        [connected](UserRecord& user) { user.settings.connectedToFb = connected; });
}

void FacebookService::connect(Callback onDone) {
    if (isConnected()) return;
    if (sessionValid()) {
        setConnected(true);
        if (onDone) onDone();
        return;
    }
    // The request is empty because the login itself is the aim.
    makeRequest([] {},
                [onDone = std::move(onDone)](const SocialEvent& /*event*/) {
                    if (onDone) onDone();
                });
}

void FacebookService::disconnect(Listener callback) {
    // Set before the logout, so that the kit's report reaches the new listener and not the
    // previous one.
    callbackFunction_ = std::move(callback);
    if (app_.constants.FACEBOOK_APP_ID) app_.platform.socialNetwork.logout();
    // Without a login in this run, nobody would hear the kit's report.
    endLogin();
}

void FacebookService::publishInstall() {
    if (const auto& id = app_.constants.FACEBOOK_APP_ID) app_.platform.socialNetwork.publishInstall(*id);
}

}  // namespace slots
