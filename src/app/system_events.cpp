#include "app/system_events.hpp"

#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/shared_state.hpp"
#include "services/social/game_center_service.hpp"
#include "services/store/video_ad_service.hpp"
#include "services/time/server_time_sync.hpp"
#include "stage/stage.hpp"

namespace slots {

using platform::SystemEvent;

constexpr Millis FIRST_AD_CHECK_DELAY = 1000ms;

SystemEvents::SystemEvents(App& app) : app_(app), scope_(app.stage) {}

void SystemEvents::handle(SystemEvent event) {
    // The finger that was down will never be seen to lift.
    if (event == SystemEvent::applicationSuspend) app_.stage.cancelTouches();
    app_.stage.dispatch([&] { onSystemEvent(event); });
    if (app_.serverTimeSync) app_.stage.dispatch([&] { onRuntimeSystemEvent(event); });
}

void SystemEvents::onSystemEvent(SystemEvent event) {
    app_.loggingService->logAppFlowStep("MAIN_onSystemEvent");
    if (event == SystemEvent::applicationStart) app_.gameCenterService->logIn();
    if (event == SystemEvent::applicationStart)
        scope_.after(FIRST_AD_CHECK_DELAY, [this] { checkVideoAd(); });
    // No ad greets a player whom the game itself has sent to a screen of the system.
    if (event == SystemEvent::applicationResume && std::exchange(app_.shared.canDisplayVideoAd, true))
        checkVideoAd();
}

void SystemEvents::checkVideoAd() {
    // The review mode is not known before the start-up scene has run.
    if (app_.videoAdsService && app_.cloudVariableService) app_.videoAdsService->checkVideoAd();
}

/// Heard only once the start-up scene has run.
void SystemEvents::onRuntimeSystemEvent(SystemEvent event) {
    app_.loggingService->print("RUNTIME_SYSTEM_EVENT_LISTENER: Event = {}", nameOf(event));
    if (event == SystemEvent::applicationResume) app_.gameCenterService->submitScores();
    if (event == SystemEvent::applicationResume) app_.serverTimeSync->requestTime();
}

}  // namespace slots
