#include "app/system_events.hpp"

#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/shared_state.hpp"
#include "services/time/server_time_sync.hpp"
#include "stage/stage.hpp"

namespace slots {

using platform::SystemEvent;

void SystemEvents::handle(SystemEvent event) {
    // The finger that was down will never be seen to lift.
    if (event == SystemEvent::applicationSuspend) app_.stage.cancelTouches();
    app_.stage.dispatch([&] { onSystemEvent(event); });
    if (app_.serverTimeSync) app_.stage.dispatch([&] { onRuntimeSystemEvent(event); });
}

void SystemEvents::onSystemEvent(SystemEvent event) {
    app_.loggingService->logAppFlowStep("MAIN_onSystemEvent");
    if (event == SystemEvent::applicationResume) app_.shared.canDisplayVideoAd = true;
}

/// Heard only once the start-up scene has run.
void SystemEvents::onRuntimeSystemEvent(SystemEvent event) {
    app_.loggingService->print("RUNTIME_SYSTEM_EVENT_LISTENER: Event = {}", nameOf(event));
    if (event == SystemEvent::applicationResume) app_.serverTimeSync->requestTime();
}

}  // namespace slots
