/*
 * Sends a request to the time service for each call and turns the reply into a time or nothing.
 * `numberIn` reads the number in whichever JSON form it comes, and `timeIn` drops it when it is
 * out of range. Transport errors and unreadable JSON reach the callback too, without a value, so
 * callers have one path for all failures.
 */
#include "services/time/get_time_service.hpp"

#include <cmath>

#include "base/parse.hpp"
#include "content/build_constants.hpp"
#include "platform/clock.hpp"
#include "platform/json.hpp"
#include "platform/platform.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/http_reply.hpp"

namespace slots {
namespace {

constexpr Millis TIMEOUT = 5s;
constexpr std::int64_t END_OF_YEAR_9999 = 253'402'300'800'000;
constexpr const char* TIME_PATH = "_ah/api/tarvik_s/v1/currenttime";

ServerTime numberIn(const Json& body) {
    const Json* time = body.find("time");
    if (!time) return std::nullopt;
    if (const auto* whole = time->getIf<std::int64_t>()) return *whole;
    if (const auto* text = time->getIf<std::string>()) return parseDigits(*text);
    const auto* number = time->getIf<double>();
    // A double of 2^63 or more does not fit the integer, and converting it would be undefined; NaN
    // fails this comparison too. A fraction is cut off, so 1500.9 becomes 1500.
    if (number && std::abs(*number) < 0x1p63) return static_cast<std::int64_t>(*number);
    return std::nullopt;
}

/// A number that no calendar holds counts as no time, which keeps sums with it from overflowing.
ServerTime timeIn(const Json& body) {
    const ServerTime time = numberIn(body);
    if (time && (*time < 0 || *time > END_OF_YEAR_9999)) return std::nullopt;
    return time;
}

}  // namespace

GetTimeService::GetTimeService(App& app) : app_(app), scope_(app.stage) {}

void GetTimeService::getCurrentTime(std::function<void(ServerTime)> callback) {
    // Captured by the reply's handler, so that requests which overlap each measure their own
    // latency.
    const Millis sentAt = app_.platform.clock.sinceLaunch();
    auto onReply = [this, sentAt, callback = std::move(callback)](const platform::HttpResponse& reply) {
        LoggingService& log = *app_.loggingService;
        const double latency = (app_.platform.clock.sinceLaunch() - sentAt).count();
        // An empty body is not parsed but replaced by a default `Json`, so it counts as an error
        // here only if the reply itself reports one.
        const std::optional<Json> body = reply.body.empty() ? Json() : Json::parse(reply.body);
        if (reply.error || !body) {
            log.print("GET_TIME_SERVICE: Error while getting time! Event details: {} LATENCY = {:.0f}ms",
                      describe(reply), latency);
            callback(std::nullopt);
            return;
        }
        log.print("GET_TIME_SERVICE: Received time! LATENCY = {:.0f}ms", latency);
        callback(timeIn(*body));
    };
    app_.platform.http.send(
        {.url = app_.constants.TIME_SERVICE_URL.value_or("/") + TIME_PATH, .timeout = TIMEOUT},
        {.onEnded = scope_.guard(std::move(onReply))});
}

}  // namespace slots
