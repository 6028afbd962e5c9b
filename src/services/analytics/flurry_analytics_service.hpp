#pragma once

#include <string>
#include <string_view>

#include "platform/json.hpp"

namespace slots {

namespace platform {
class Analytics;
class Clock;
struct Device;
}  // namespace platform
class LoggingService;
struct BuildConstants;
struct UserRecord;

/// Sends analytics events, each with the player's figures. Nothing leaves a development build.
class FlurryAnalyticsService {
public:
    /// `{{"machineNumber", "0004"}, {"bet", bet}}`
    using Parameters = Json::Object;

    /// `sharedUser` is read whenever an event is sent.
    FlurryAnalyticsService(platform::Analytics& analytics, const platform::Clock& clock,
                           const platform::Device& device, const BuildConstants& constants,
                           const UserRecord& sharedUser, LoggingService& log);

    void logEvent(const std::string& name, const Parameters& parameters = {});
    /// Call once the purchase is in the player's purchase log.
    void logPurchaseEvent(const std::string& name, const Parameters& parameters = {});
    /// Reports an unhandled error, with the log and the app flow that led to it.
    void logIosError(std::string_view errorMessage, std::string_view stackTrace);

private:
    Json withPlayerParameters(const Parameters& parameters) const;
    void checkEnvironmentAndLogEvent(const std::string& name, const Json& parameters);

    platform::Analytics& analytics_;
    const platform::Clock& clock_;
    const platform::Device& device_;
    const BuildConstants& constants_;
    const UserRecord& user_;
    LoggingService& log_;
};

}  // namespace slots
