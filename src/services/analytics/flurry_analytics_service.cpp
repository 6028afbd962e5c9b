/*
 * Adds the player's figures to analytics events and passes them on, but only in the production
 * environment. Events and purchases go through withPlayerParameters, which reads the user record
 * at that moment, and end in checkEnvironmentAndLogEvent, the one place that sends. Errors skip
 * the player's figures and are split over three events, because long texts have to be cut into
 * parts of limited size. In the development environment error reports are printed to the log.
 */
#include "services/analytics/flurry_analytics_service.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "content/build_constants.hpp"
#include "platform/analytics.hpp"
#include "platform/clock.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/player/user_record.hpp"
#include "services/support/system_info.hpp"

namespace slots {
namespace {

/// The longest value that the analytics service keeps.
constexpr std::size_t PART_SIZE = 255;
// Text beyond the last part is dropped: a stack trace keeps 7 * 255 = 1785 characters and a log
// buffer 9 * 255 = 2295.
constexpr int STACK_TRACE_PARTS = 7;
constexpr int BUFFER_PARTS = 9;

// A named range of values. It ends at upTo, which still belongs to it, and begins just after the
// bucket before.
struct Bucket {
    std::int64_t upTo;
    std::string_view name;
};

constexpr auto ANY = std::numeric_limits<std::int64_t>::max();
constexpr auto BALANCE_BUCKETS = std::to_array<Bucket>({{1'000, "0-1k"},
                                                        {10'000, "1k-10k"},
                                                        {50'000, "10k-50k"},
                                                        {250'000, "50k-250k"},
                                                        {1'000'000, "250k-1m"},
                                                        {5'000'000, "1m-5m"},
                                                        {25'000'000, "5m-25m"},
                                                        {100'000'000, "25m-100m"},
                                                        {500'000'000, "100m-500m"},
                                                        {2'500'000'000, "500m-2.5b"},
                                                        {ANY, "2.5b+"}});
constexpr auto DURATION_BUCKETS = std::to_array<Bucket>(
    {{10, "0-10s"}, {30, "10s-30s"}, {60, "30s-1m"}, {120, "1m-2m"}, {300, "2m-5m"}, {ANY, "5m+"}});

// Finds the first bucket whose upper limit is not below the value: 1000 gives "0-1k" and 1001
// gives "1k-10k". The list must be in ascending order and end with ANY, so that a bucket is found
// for every value.
std::string_view bucketOf(std::int64_t value, std::span<const Bucket> buckets) {
    return std::ranges::lower_bound(buckets, value, {}, &Bucket::upTo)->name;
}

const char* paidUser(const UserRecord& user) {
    return user.purchases.empty() ? "false" : "true";
}

/// Even an empty text has its first part.
void addParts(Json& parameters, std::string_view name, std::string_view text, int maxParts) {
    // A text of 600 characters becomes parts of 255, 255 and 90, numbered from 1.
    for (int part = 1; part <= maxParts && (part == 1 || !text.empty()); ++part) {
        parameters.set(fmt::format("{}Part{}", name, part), text.substr(0, PART_SIZE));
        // The length is capped by what is left, as removing more than the view holds is undefined.
        text.remove_prefix(std::min(PART_SIZE, text.size()));
    }
}

}  // namespace

FlurryAnalyticsService::FlurryAnalyticsService(platform::Analytics& analytics, const platform::Clock& clock,
                                               const platform::Device& device,
                                               const BuildConstants& constants, const UserRecord& sharedUser,
                                               LoggingService& log)
    : analytics_(analytics),
      clock_(clock),
      device_(device),
      constants_(constants),
      user_(sharedUser),
      log_(log) {
    // The members are references, so the objects passed in must outlive this service.
    analytics_.init(constants_.FLURRY_APP_KEY);
}

void FlurryAnalyticsService::logEvent(const std::string& name, const Parameters& parameters) {
    checkEnvironmentAndLogEvent(name, withPlayerParameters(parameters));
}

// Sends a purchase under its own name and again as "IAP_PURCHASE", so that purchases can be
// counted one by one or together. The player's first one is sent a third time.
void FlurryAnalyticsService::logPurchaseEvent(const std::string& name, const Parameters& parameters) {
    Json all = withPlayerParameters(parameters);
    checkEnvironmentAndLogEvent(name, all);
    // Added after the first send, so only the shared events carry the name of the purchase.
    all.set("iapName", name);
    checkEnvironmentAndLogEvent("IAP_PURCHASE", all);
    // The size is 1 only if this purchase has already been logged; called too early, it would miss
    // the first purchase and report the second one instead.
    if (user_.purchases.size() == 1) checkEnvironmentAndLogEvent("IAP_FIRST_PURCHASE", all);
}

void FlurryAnalyticsService::logIosError(std::string_view errorMessage, std::string_view stackTrace) {
    Json error;
    error.set("errorMessage", errorMessage.substr(0, PART_SIZE));
    // The copies are made while the object holds nothing but the message, so all three events
    // share that message and the log events do not carry the stack trace.
    Json userLog = error;
    Json appFlow = error;

    error.set("systemInfo", getIosSystemInfoForErrorLogging(device_).substr(0, PART_SIZE));
    error.set("paidUser", paidUser(user_));
    addParts(error, "stackTrace", stackTrace, STACK_TRACE_PARTS);
    checkEnvironmentAndLogEvent("ERROR", error);

    addParts(userLog, "userLog", log_.getCurrentLogBuffer(), BUFFER_PARTS);
    checkEnvironmentAndLogEvent("ERROR_USER_LOG", userLog);

    log_.print("------------------------ LEN = {}", log_.getAppFlowBuffer().size());
    addParts(appFlow, "appFlow", log_.getAppFlowBuffer(), BUFFER_PARTS);
    checkEnvironmentAndLogEvent("ERROR_APP_FLOW", appFlow);

    // Nothing is sent from this environment, so the log is where a developer can see what the
    // events would hold.
    if (constants_.CURRENT_ENVIRONMENT == Environment::Dev) {
        log_.print("FLURRY_ANALYTICS_SERVICE: Logged ERROR with params = {}", error.dump());
        log_.print("FLURRY_ANALYTICS_SERVICE: Logged USER LOG with params = {}", userLog.dump());
        log_.print("FLURRY_ANALYTICS_SERVICE: Logged APP FLOW with params = {}", appFlow.dump());
    }
}

Json FlurryAnalyticsService::withPlayerParameters(const Parameters& parameters) const {
    const std::int64_t secondsSinceLaunch = std::llround(clock_.sinceLaunch() / 1s);
    // Works on a copy, and the figures below are added only under names that the event has not
    // used.
    Json all = parameters;
    // An event's own value says more than the player's figure of the same name: "User_Achieved_Level" sends
    // its level as "0030".
    const auto add = [&all](std::string_view name, Json value) {
        if (!all.find(name)) all.set(name, std::move(value));
    };
    add("balance", user_.balance);
    add("balanceRange", bucketOf(user_.balance.value(), BALANCE_BUCKETS));
    add("experience", user_.experience);
    add("level", user_.level);
    add("durationSecondsRange", bucketOf(secondsSinceLaunch, DURATION_BUCKETS));
    add("paidUser", paidUser(user_));
    add("purchasesAmount", user_.purchases.size());
    return all;
}

void FlurryAnalyticsService::checkEnvironmentAndLogEvent(const std::string& name, const Json& parameters) {
    if (constants_.CURRENT_ENVIRONMENT == Environment::Prd) analytics_.logEvent(name, parameters);
}

}  // namespace slots
