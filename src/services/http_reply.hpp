#pragma once

#include <string>

#include "platform/http.hpp"

namespace slots {

/// No transport error, and status 200.
inline bool isOk(const platform::HttpResponse& reply) {
    return !reply.error && reply.status == 200;
}

/// For log lines.
inline std::string describe(const platform::HttpResponse& reply) {
    return reply.error ? "{error = " + *reply.error + "}" : "{status = " + std::to_string(reply.status) + "}";
}

}  // namespace slots
