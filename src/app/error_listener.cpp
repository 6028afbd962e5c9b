/*
 * Logs each unhandled error, keeps the text of the first hundred, and puts an alert before the
 * player for the first one. The alert's only button schedules `reload`, which clears `reported_`
 * and goes back to the start-up scene, so that an error after the reload can raise an alert again.
 * The kept texts survive the reload.
 */
#include "app/error_listener.hpp"

#include "platform/dialogs.hpp"
#include "platform/platform.hpp"
#include "scenes/routes/startup.hpp"
#include "services/analytics/flurry_analytics_service.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "stage/scene_manager.hpp"
#include "stage/stage.hpp"
#include "widgets/loading_glass_pane_widget.hpp"

namespace slots {
namespace {

constexpr Millis RELOAD_DELAY = 100ms;
/// A broken frame listener fails sixty times a second.
constexpr std::size_t ERRORS_KEPT = 100;

}  // namespace

ErrorListener::ErrorListener(App& app) : app_(app), scope_(app.stage) {}

void ErrorListener::onUnhandledError(const stage::UnhandledError& error) {
    app_.loggingService->print("UNHANDLED_ERROR_LISTENER: event = {{errorMessage = {}, stackTrace = {}}}",
                               error.errorMessage, error.stackTrace);
    if (errors_.size() < ERRORS_KEPT) errors_.push_back(error.errorMessage + " (" + error.stackTrace + ")");
    // The exchange sets the flag and tests its old value in one step, so an error that comes while
    // the alert is still up stops here, with no second alert or analytics report.
    if (std::exchange(reported_, true)) return;

    app_.flurryAnalyticsService->logIosError(error.errorMessage, error.stackTrace);
    app_.platform.dialogs.showAlert(
        {.title = "It's a Bug!",
         .message = "Sorry, but an error has occured.\n\n"
                    "We will do our best to fix it as soon as possible with the next update!",
         .buttons = {"Reload the App"}},
        scope_.guard([this](std::size_t /*button*/) { scope_.after(RELOAD_DELAY, [this] { reload(); }); }));
}

void ErrorListener::reload() {
    reported_ = false;
    // Whoever was waiting behind the pane is about to be destroyed, and would never lift it.
    if (app_.loadingGlassPaneWidget) app_.loadingGlassPaneWidget->hide();
    app_.scenes.gotoScene(STARTUP_SCENE, {});
}

}  // namespace slots
