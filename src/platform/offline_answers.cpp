/*
 * Matches the path after dropping one leading slash, so "/global_variables/x" and
 * "global_variables/x" get the same answer. The known paths are tested first; then "://" decides
 * between an error and the network.
 */
#include "platform/offline_answers.hpp"

#include "platform/json.hpp"

namespace slots::platform {

std::optional<HttpResponse> answerOffline(const HttpRequest& request, const Clock& clock) {
    std::string_view path = request.url;
    if (path.starts_with('/')) path.remove_prefix(1);
    if (path.starts_with("_ah/") && path.ends_with("/currenttime")) {
        return HttpResponse{.status = 200, .body = Json().set("time", clock.wallTime().count()).dump()};
    }
    if (path.starts_with("global_variables/")) return HttpResponse{.status = 200, .body = "false"};
    if (path.find("://") == std::string_view::npos) return HttpResponse{.error = "No address is set"};
    return std::nullopt;
}

}  // namespace slots::platform
