#pragma once

#include <optional>

#include "platform/clock.hpp"
#include "platform/http.hpp"

namespace slots::platform {

/// What the device itself answers to a request whose address was not set, so that its URL is a bare path:
/// the time from its own clock, "false" for a remote variable, an error for anything else.
/// Nothing for a URL with a host, which is for the network.
std::optional<HttpResponse> answerOffline(const HttpRequest& request, const Clock& clock);

}  // namespace slots::platform
