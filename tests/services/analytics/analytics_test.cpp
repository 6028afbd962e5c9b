/*
 * Sends events through the analytics service into a headless device that keeps them, then reads
 * back their names and parameters. The tests change the player, the clock, the log or the build
 * constants between calls, and the next event has to reflect the state of that moment.
 */
#include <gmock/gmock.h>

#include "content/build_constants.hpp"
#include "platform/headless/headless_platform.hpp"
#include "services/analytics/flurry_analytics_service.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/player/user_record.hpp"

namespace slots {
namespace {

using testing::ElementsAre;

struct AnalyticsTest : testing::Test {
    /// The text under `key` in the nth event sent, counted from 0.
    std::optional<std::string> sent(std::size_t event, std::string_view key) const {
        // Only for parameters held as text. The player's level is sent as a number, so the test
        // for it compares the dumped JSON, where quotes tell the two apart.
        const Json* value = device.analytics.events.at(event).parameters.find(key);
        return value ? std::optional(*value->getIf<std::string>()) : std::nullopt;
    }

    platform::HeadlessPlatform device;
    BuildConstants constants;
    UserRecord user;
    LoggingService log;
    FlurryAnalyticsService analytics{device.analytics, device.clock, device.device, constants, user, log};
};

TEST_F(AnalyticsTest, BucketsIncludeTheirUpperBound) {
    user.balance = 1000;
    device.clock.advance(10400ms);
    analytics.logEvent("First", {{"own", "kept"}});
    user.balance = 2'500'000'001;
    // This makes 10.6 seconds in all. The duration is rounded to whole seconds before a bucket is
    // chosen: 10.4 becomes 10 and stays in 0-10s, 10.6 becomes 11 and moves on.
    device.clock.advance(200ms);
    analytics.logEvent("Second");

    EXPECT_EQ(sent(0, "own"), "kept");
    EXPECT_EQ(sent(0, "balanceRange"), "0-1k");
    EXPECT_EQ(sent(0, "durationSecondsRange"), "0-10s");
    EXPECT_EQ(sent(1, "balanceRange"), "2.5b+");
    EXPECT_EQ(sent(1, "durationSecondsRange"), "10s-30s");
}

TEST_F(AnalyticsTest, AnEventKeepsItsOwnValueOfAPlayerParameter) {
    user.level = 30;
    user.balance = 5000;
    const FlurryAnalyticsService::Parameters own{{"level", "0030"}};
    analytics.logEvent("User_Achieved_Level", own);
    analytics.logEvent("Machine_Spin");

    const auto level = [this](std::size_t event) {
        return device.analytics.events.at(event).parameters.find("level")->dump();
    };
    EXPECT_EQ(level(0), R"("0030")");
    EXPECT_EQ(sent(0, "balanceRange"), "1k-10k");
    EXPECT_EQ(level(1), "30");
}

TEST_F(AnalyticsTest, OnlyTheFirstPurchaseIsReportedAsSuch) {
    for (const char* name : {"A", "B"}) {
        // The purchase goes into the record before it is reported, so at the first report the list
        // already has one entry and the player counts as paying.
        user.purchases.emplace_back(name);
        analytics.logPurchaseEvent(name);
    }
    EXPECT_THAT(device.analytics.names(),
                ElementsAre("A", "IAP_PURCHASE", "IAP_FIRST_PURCHASE", "B", "IAP_PURCHASE"));
    EXPECT_EQ(sent(0, "iapName"), std::nullopt);
    EXPECT_EQ(sent(2, "iapName"), "A");
    EXPECT_EQ(sent(2, "paidUser"), "true");
}

TEST_F(AnalyticsTest, AnErrorCarriesTheEndOfBothBuffersInParts) {
    log.print("BET = {}", Credits{5});
    for (int step = 0; step < 500; ++step) log.logAppFlowStep("STEP");
    log.logAppFlowStep("LAST");
    // Values are cut at 255 characters. The message loses its last 45, while the stack trace is
    // split as 255 + 255 + 90 and so ends with part 3. The app flow is longer than its nine parts,
    // 9 * 255 = 2295 characters, so its beginning is dropped and LAST closes part 9.
    analytics.logIosError(std::string(300, 'm'), std::string(600, 's'));

    EXPECT_THAT(device.analytics.names(), ElementsAre("ERROR", "ERROR_USER_LOG", "ERROR_APP_FLOW"));
    EXPECT_EQ(sent(0, "errorMessage"), std::string(255, 'm'));
    EXPECT_EQ(sent(0, "stackTracePart3"), std::string(90, 's'));
    EXPECT_EQ(sent(0, "stackTracePart4"), std::nullopt);
    EXPECT_EQ(sent(1, "userLogPart1"), "BET = 5\n");
    EXPECT_EQ(sent(2, "appFlowPart9").value().substr(245), ">STEP>LAST");
}

TEST_F(AnalyticsTest, ADevelopmentBuildPrintsErrorsAndSendsNothing) {
    constants.CURRENT_ENVIRONMENT = Environment::Dev;
    analytics.logEvent("Event");
    analytics.logIosError("boom", "");
    EXPECT_TRUE(device.analytics.events.empty());
    EXPECT_THAT(log.getCurrentLogBuffer(), testing::HasSubstr(R"("stackTracePart1":"")"));
}

}  // namespace
}  // namespace slots
