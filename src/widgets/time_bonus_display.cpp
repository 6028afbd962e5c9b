/*
 * Shows the state of the bonus timer in one of three nodes. prepare() sets the first look, and
 * follow() registers for updates; each update then passes through one method, which switches the
 * nodes, draws the time and starts or stops the blinking.
 */
#include "widgets/time_bonus_display.hpp"

#include "services/time/bonus_timer_service.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

constexpr Millis BLINK_PERIOD = 555ms;

}  // namespace

TimeBonusDisplay::TimeBonusDisplay(Screen& screen, std::string component, Nodes nodes)
    : screen_(screen),
      component_(std::move(component)),
      nodes_(std::move(nodes)),
      scope_(screen.childScope()) {}

void TimeBonusDisplay::prepare() {
    const SecondsLeft seconds = screen_.app.bonusTimerService->getSecondsLeft();
    nodes_.countdown->isVisible = nodes_.ready->isVisible = false;
    nodes_.offline->isVisible = !seconds;
    // No value means offline and compares as not greater than 0. At 0 all three nodes stay hidden
    // until follow() is called.
    if (seconds > 0) follow();
}

void TimeBonusDisplay::follow() {
    BonusTimerService& timer = *screen_.app.bonusTimerService;
    timer.setListener(
        scope_.guard([this](SecondsLeft seconds) { updateTimeBonusAccordingToCountdownValue(seconds); }));
    // Shows the present value at once instead of waiting for the listener's first call.
    updateTimeBonusAccordingToCountdownValue(timer.getSecondsLeft());
}

void TimeBonusDisplay::updateTimeBonusAccordingToCountdownValue(SecondsLeft seconds) {
    step("");
    screen_.print("{}: Seconds left to bonus = {}", component_, seconds ? std::to_string(*seconds) : "none");
    // Must come first: an old blink timer would go on toggling `ready` after the countdown has
    // started again.
    blinking_.cancel();
    nodes_.offline->isVisible = !seconds;
    nodes_.ready->isVisible = seconds == 0;
    nodes_.countdown->isVisible = seconds > 0;
    if (!seconds) return;

    // 3725 seconds give "01:02:05".
    nodes_.countdown->drawText(
        fmt::format("{:02}:{:02}:{:02}", *seconds / 3600, *seconds / 60 % 60, *seconds % 60));
    if (seconds > 0) return;
    blinking_ = scope_.every(BLINK_PERIOD, [this] {
        step("_timeBonusLabelBlinkTimer");
        nodes_.ready->isVisible = !nodes_.ready->isVisible;
    });
}

void TimeBonusDisplay::step(std::string_view callback) const {
    screen_.app.loggingService->logAppFlowStep(
        fmt::format("{}_updateTimeBonusAccordingToCountdownValue{}", component_, callback));
}

}  // namespace slots
