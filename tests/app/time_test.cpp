/*
 * Checks the countdowns, the server clock behind them, the remote variables and the jackpot
 * counter. A test sets the reply to an HTTP request, starts or resumes the game, lets time run,
 * and then reads the seconds left or the values a listener heard. The server's time arrives in
 * milliseconds and sets both the bonus and the weekly countdown. While no usable time is known,
 * the seconds left are nullopt, which differs from zero, the value of a bonus that is ready.
 */
#include "services/cloud_variable_service.hpp"
#include "services/jackpot_service.hpp"
#include "services/time/bonus_timer_service.hpp"
#include "services/time/notification_service.hpp"
#include "services/time/real_prizes_timer_service.hpp"
#include "support/bare_game.hpp"

namespace slots {
namespace {

using namespace testing;

constexpr std::int64_t NOW = 1'800'000'000;
constexpr std::int64_t WEEK = SECONDS_IN_ONE_WEEK;

class Time : public BareGameTest {
protected:
    void serve(const std::string& body) { device.http.respond("currenttime", {.status = 200, .body = body}); }
    // The digits 999 are appended to the seconds, which makes the last millisecond of that second.
    // A service that rounded up instead of cutting off would be one second ahead.
    void serveTime(std::int64_t seconds) { serve(fmt::format(R"({{"time": {}999}})", seconds)); }
    void resume() {
        game->systemEvent(platform::SystemEvent::applicationResume);
        // A short run lets the answer arrive without a countdown losing a second, so the tests can
        // expect exact values.
        run(100ms);
    }
    void listenTo(Countdown& countdown) {
        countdown.setListener([this](SecondsLeft seconds) { heard.push_back(seconds); });
    }
    SecondsLeft bonusLeft() { return app().bonusTimerService->getSecondsLeft(); }

    std::vector<SecondsLeft> heard;
};

TEST(WeeklyBoundary, LiesWholeWeeksFromTheAnchor) {
    const std::int64_t boundary = DATE_09_06_2014_00_00_00_MOSCOW_TIME_IN_SECONDS + 600 * WEEK;
    // On the boundary itself the result is 0, not a whole week. One second later it is a week less
    // one.
    EXPECT_EQ(secondsToWeeklyBoundary(boundary), 0);
    EXPECT_EQ(secondsToWeeklyBoundary(boundary - 1), 1);
    EXPECT_EQ(secondsToWeeklyBoundary(boundary + 1), WEEK - 1);
}

TEST_F(Time, TheBonusCountEndsAtZeroAndTheWeeklyOneSkipsIt) {
    start();
    listenTo(*app().bonusTimerService);
    app().bonusTimerService->startCounting(50);
    // The second call replaces the first count. Each call announces one second less at once, so 50
    // is heard as 49 and 3 as 2, then 1 and 0, where the bonus stops although two more seconds
    // pass.
    app().bonusTimerService->startCounting(3);
    run(5s);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(49, 2, 1, 0));

    listenTo(*app().realPrizesTimerService);
    // The weekly count never announces zero: 0 starts it at WEEK - 1, and 3 is heard as 2, 1, WEEK
    // - 1, WEEK - 2. Setting nullopt is announced once and stops it, so the last two seconds add
    // nothing.
    app().realPrizesTimerService->startCounting(0);
    app().realPrizesTimerService->startCounting(3);
    run(3s);
    app().realPrizesTimerService->setSecondsLeft(std::nullopt);
    run(2s);
    EXPECT_THAT(heard, ElementsAre(WEEK - 1, 2, 1, WEEK - 1, WEEK - 2, std::nullopt));
}

TEST_F(Time, TheBonusGoesByTheServersClock) {
    serveTime(NOW);
    start();
    EXPECT_EQ(bonusLeft(), 0) << "a new player's is ready";
    // One less than the distance to the boundary, because a count takes its first second off as it
    // starts.
    EXPECT_EQ(app().realPrizesTimerService->getSecondsLeft(), secondsToWeeklyBoundary(NOW) - 1);

    const std::int64_t interval = app().bonusTimerService->BONUS_INTERVAL_SECONDS;
    const auto resumeWithBonusTakenAt = [this](std::int64_t time) {
        app().userFacadeService->update([&](UserRecord& user) { user.lastBonusTime = time; });
        resume();
    };
    // One second of the interval remains, and starting the count takes it off at once. The bonus
    // is therefore ready and no notification is scheduled.
    resumeWithBonusTakenAt(NOW - interval + 1);
    EXPECT_EQ(bonusLeft(), 0);
    EXPECT_THAT(device.notifications.scheduled, IsEmpty());

    resumeWithBonusTakenAt(NOW - 100);
    // Ten seconds have passed, so the count starts at interval - 10 and shows interval - 11. The
    // notification keeps the full interval - 10, and replaces the one from the resume before.
    resumeWithBonusTakenAt(NOW - 10);
    EXPECT_EQ(bonusLeft(), interval - 11);
    ASSERT_THAT(device.notifications.scheduled, SizeIs(1));
    EXPECT_EQ(device.notifications.scheduled[0].delay.count(), interval - 10);

    // Switching notifications off also withdraws the one already scheduled, and a later resume
    // must not bring it back.
    app().notificationService->setNotificationsEnabled(false);
    EXPECT_THAT(device.notifications.scheduled, IsEmpty());
    resume();
    EXPECT_THAT(device.notifications.scheduled, IsEmpty());
}

TEST_F(Time, ARecordWithoutABonusTimeStartsAWholeInterval) {
    serveTime(NOW);
    start();
    app().userFacadeService->update([](UserRecord& user) { user.lastBonusTime.reset(); });
    resume();
    // The missing time is filled in with the server's now, so the player waits a full interval and
    // the next resume has a time to count from.
    EXPECT_EQ(app().userFacadeService->getUser().lastBonusTime, NOW);
    EXPECT_EQ(bonusLeft(), app().bonusTimerService->BONUS_INTERVAL_SECONDS - 1);
}

TEST_F(Time, OneTimerRetriesUntilATimeArrives) {
    device.http.fail("currenttime");
    start();
    resume();
    run(11s);
    EXPECT_EQ(bonusLeft(), std::nullopt);
    // The start and the resume send one request each, and the next 11 seconds add two. If each
    // failure had its own timer, they would add four.
    EXPECT_EQ(device.http.requestCount("currenttime"), 2 + 2);

    serveTime(NOW);
    run(20s);
    EXPECT_EQ(bonusLeft(), 0);
    // The first retry that gets a time ends the retrying, so 20 seconds add just one request.
    EXPECT_EQ(device.http.requestCount("currenttime"), 5);
}

TEST_F(Time, OnlyAUsableTimeCounts) {
    start();
    // The map iterates in key order, so "soon" follows a usable time and 1e300 follows 1.8e12.
    // Both must give nullopt, which shows that a bad answer clears the old count. 1e300 is a valid
    // number but too large for a 64-bit integer.
    const std::map<std::string, bool> usable{{R"({"time": "1800000000000"})", true},
                                             {R"({"time": 1.8e12})", true},
                                             {R"({"time": 1e300})", false},
                                             {R"({"time": "soon"})", false},
                                             {R"({"time": ""})", false},
                                             {"[]", false},
                                             {"<html>", false},
                                             {"", false}};
    for (const auto& [body, isUsable] : usable) {
        serve(body);
        resume();
        EXPECT_EQ(app().realPrizesTimerService->getSecondsLeft(),
                  isUsable ? SecondsLeft(secondsToWeeklyBoundary(NOW) - 1) : std::nullopt)
            << body;
    }
}

TEST_F(Time, ARemoteVariableIsRetriedAndKeepsItsCarriageReturn) {
    // The body already says "true", but the 404 status must keep it from being taken as the value.
    device.http.respond("global_variables", {.status = 404, .body = "true"});
    start();
    const std::string& name = app().constants.CURRENT_IOS_REVIEW_MODE_VARIABLE_NAME;
    device.http.respond("global_variables", {.status = 200, .body = "true\r\n"});
    run(14s);
    EXPECT_EQ(app().cloudVariableService->getVariable(name), "");
    run(40s);
    // The line feed is cut off and the carriage return stays, so the value is not equal to "true".
    // A name that was not asked for gives nullopt, unlike a known one still waiting for its value.
    EXPECT_EQ(app().cloudVariableService->getVariable(name), "true\r");
    EXPECT_FALSE(app().cloudVariableService->isInReviewMode());
    EXPECT_EQ(app().cloudVariableService->getVariable("other"), std::nullopt);
    EXPECT_EQ(device.http.requestCount("global_variables"), 2);
}

TEST_F(Time, TheJackpotRisesPaysWhatWasShownAndStartsAgainLow) {
    start();
    std::vector<Credits> shown;
    app().jackpotService->setListener([&](Credits amount) { shown.push_back(amount); });
    run(80s);
    // A tick lasts 80 ms, so 80 seconds give 1000 of them, enough for each of the three speeds to
    // occur.
    ASSERT_THAT(shown, SizeIs(1000));
    std::set<Credits> speeds;
    for (std::size_t tick = 1; tick < shown.size(); ++tick) speeds.insert(shown[tick] - shown[tick - 1]);
    EXPECT_THAT(speeds, ElementsAre(337, 731, 1237));

    EXPECT_EQ(app().jackpotService->winJackpot(), shown.back());
    run(100ms);
    // One tick has passed since the win. The bounds are a starting value from 10,000,000 to
    // 15,000,000 plus the smallest step, 337, or the largest, 1237.
    EXPECT_THAT(shown.back(), AllOf(Ge(10'000'337), Le(15'001'237)));
}

TEST_F(Time, TheJackpotRestartsAtItsThreshold) {
    start();
    JackpotService jackpot(
        app().stage, app().random,
        {.maxValue = 200, .initialValueMin = 100, .initialValueMax = 100, .possibleCountingSpeeds = {100}});
    std::vector<Credits> shown;
    jackpot.setListener([&](Credits amount) { shown.push_back(amount); });
    jackpot.init(false);
    run(250ms);
    // Three ticks fit into 250 ms. Each goes from 100 to 200, shows that, and starts over at 100
    // because the maximum is reached.
    EXPECT_THAT(shown, ElementsAre(200, 200, 200));
}

}  // namespace
}  // namespace slots
