/*
 * Draws two groups of lights on one circle and shows one of them at a time. The chase is a fixed
 * set of images that a timer moves on by one position per tick, and the ring has an image at each
 * position and only changes visibility. A coroutine waits for a random pause, blinks the ring and
 * hands back to the chase. The constructor leaves the lights still until animateRunningLights is
 * called.
 */
#include "scenes/wheel/running_lights.hpp"

#include <cmath>
#include <numbers>

#include "base/random.hpp"
#include "stage/image.hpp"

namespace slots {
namespace {

constexpr int POSITIONS = 72;
constexpr int RUNS = 2;
constexpr int LIGHTS_IN_RUN = 10;
constexpr double FADE_PER_LIGHT = 0.09;

// One full turn takes 72 ticks of 18 ms, about 1.3 s.
constexpr Millis CHASE_PERIOD = 18ms;
constexpr int SHORTEST_PAUSE_MS = 10'000;
constexpr int LONGEST_PAUSE_MS = 15'000;
constexpr Millis DARK_TIME = 10ms;
constexpr Millis BLINK_PERIOD = 150ms;
constexpr int BLINK_TOGGLES = 5;

}  // namespace

RunningLights::RunningLights(Screen& screen, stage::Group& parent, const stage::Frame& light, double radius)
    : screen_(screen),
      scope_(screen.childScope()),
      radius_(radius),
      runningLights_(parent.addGroup()),
      blinkingLights_(parent.addGroup()) {
    screen_.step("createRunningLights");
    runningLights_->name = "runningLights";
    blinkingLights_->name = "blinkingLights";
    // Within a run the last light is the head with alpha 1, and each one behind it is 0.09
    // fainter, down to 1 - 9 * 0.09 = 0.19 at the tail.
    for (int index = 0; index < RUNS * LIGHTS_IN_RUN; ++index)
        runningLights_->addImage(light)->alpha =
            1 - (LIGHTS_IN_RUN - 1 - index % LIGHTS_IN_RUN) * FADE_PER_LIGHT;
    for (int position = 0; position < POSITIONS; ++position)
        blinkingLights_->addImage(light, placeOf(position));
    setRunningLightPositions();
    showChase();
}

void RunningLights::animateRunningLights() {
    screen_.step("animateRunningLights");
    start_ = screen_.app.random.between(0, POSITIONS);
    setRunningLightPositions();
    // This timer goes on during a blink, so the hidden chase keeps moving and comes back further
    // round.
    scope_.every(CHASE_PERIOD, [this] {
        start_ = (start_ + 1) % POSITIONS;
        setRunningLightPositions();
    });
    scope_.run(blinkLightsPeriodically());
}

Point RunningLights::placeOf(int position) const {
    // Positions are 360 / 72 = 5 degrees apart. A position of 72 or more is fine, as it just goes
    // round the circle again.
    const double radians = (360.0 / POSITIONS * position - 0.3) * std::numbers::pi / 180;
    return Point{std::cos(radians), std::sin(radians)} * radius_;
}

void RunningLights::setRunningLightPositions() {
    int index = 0;
    for (const stage::NodePtr& light : runningLights_->children()) {
        const int run = index / LIGHTS_IN_RUN;
        // The second run starts half a circle on: with start_ at 0 the runs take positions 1 to 10
        // and 37 to 46.
        light->setPosition(placeOf(start_ + run * POSITIONS / RUNS + index % LIGHTS_IN_RUN + 1));
        ++index;
    }
}

stage::Task RunningLights::blinkLightsPeriodically() {
    while (true) {
        co_await scope_.wait(Millis(screen_.app.random.between(SHORTEST_PAUSE_MS, LONGEST_PAUSE_MS)));
        screen_.step("blinkLightsPeriodically");
        show(false, false);
        co_await scope_.wait(DARK_TIME);
        show(false, true);
        // The ring is lit when the loop starts, so an odd number of toggles leaves it dark: off,
        // on, off, on, off. An even number would end lit, and the dark gap before the chase would
        // be lost.
        for (int toggle = 0; toggle < BLINK_TOGGLES; ++toggle) {
            co_await scope_.wait(BLINK_PERIOD);
            show(false, !blinkingLights_->isVisible);
        }
        co_await scope_.wait(DARK_TIME);
        showChase();
    }
}

void RunningLights::show(bool chase, bool ring) {
    runningLights_->isVisible = chase;
    blinkingLights_->isVisible = ring;
}

}  // namespace slots
