/*
 * Loads named text files over HTTP into a map, whose keys the constructor lays down with empty
 * values. `init` sends one request per key; a failed one is sent again later, and a good reply
 * replaces the value that `getVariable` and `isInReviewMode` read.
 */
#include "services/cloud_variable_service.hpp"

#include "content/build_constants.hpp"
#include "platform/clock.hpp"
#include "platform/platform.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/http_reply.hpp"

namespace slots {
namespace {

constexpr Millis TIMEOUT = 5s;
constexpr Millis RETRY_DELAY = 15s;

platform::HttpRequest requestFor(const BuildConstants& constants, const std::string& name) {
    // The base address has to end with a slash, as none is added: without one configured, the
    // result is "/global_variables/NAME.txt".
    return {.url = constants.CLOUD_STORE_URL.value_or("/") + "global_variables/" + name + ".txt",
            .headers = {{"Content-Type", "text/plain"},
                        {"Accept-Language", "en-US"},
                        {"Cache-Control", "no-cache, no-store, must-revalidate"},
                        {"Pragma", "no-cache"}},
            .timeout = TIMEOUT};
}

}  // namespace

CloudVariableService::CloudVariableService(App& app)
    : app_(app), scope_(app.stage), variables_{{app.constants.CURRENT_IOS_REVIEW_MODE_VARIABLE_NAME, ""}} {}

void CloudVariableService::init() {
    for (const auto& [name, value] : variables_) loadVariableValue(name);
}

std::optional<std::string> CloudVariableService::getVariable(const std::string& name) const {
    const auto found = variables_.find(name);
    return found == variables_.end() ? std::nullopt : std::optional(found->second);
}

bool CloudVariableService::isInReviewMode() const {
    // The match is exact, so an unloaded, empty or differently written value such as "True" counts
    // as no.
    return getVariable(app_.constants.CURRENT_IOS_REVIEW_MODE_VARIABLE_NAME) == "true";
}

void CloudVariableService::loadVariableValue(const std::string& name) {
    LoggingService& log = *app_.loggingService;
    log.print("CLOUD_VARIABLE_SERVICE: Attempting to load [{}] from the cloud...", name);
    const Millis sentAt = app_.platform.clock.sinceLaunch();
    // The name is copied because on a retry the parameter belongs to the timer's callback, which
    // need not last until the reply.
    const auto onReply = [this, &log, name, sentAt](const platform::HttpResponse& reply) {
        const double latency = (app_.platform.clock.sinceLaunch() - sentAt).count();
        if (!isOk(reply)) {
            log.print(
                "CLOUD_VARIABLE_SERVICE: Error while getting [{}] value! Event details: {} "
                "LATENCY = {:.0f}ms",
                name, describe(reply), latency);
            // The delay is the same each time and the attempts are not counted.
            scope_.after(RETRY_DELAY, [this, name] { loadVariableValue(name); });
            return;
        }
        std::string& value = variables_[name] = reply.body;
        // Edits the stored value in place, as `value` refers into the map: "true\n" becomes "true"
        // and so matches in `isInReviewMode`.
        std::erase(value, '\n');
        log.print("CLOUD_VARIABLE_SERVICE: Received [{}] value = [{}] LATENCY = {:.0f}ms", name, value,
                  latency);
    };
    app_.platform.http.send(requestFor(app_.constants, name), {.onEnded = scope_.guard(onReply)});
}

}  // namespace slots
