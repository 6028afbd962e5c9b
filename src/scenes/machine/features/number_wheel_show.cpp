/*
 * Plays the wheel bonus as one coroutine, `run`: the centre frame blinks, the wheel fades in, its
 * segments appear one by one, a star steps round the ring to the decided stop, and the winning
 * segment swells while the labels count. The wheel is built once, hidden, and only its segments
 * are made anew for each run. Whether `magicWand_` is set chooses between two openings; both meet
 * again at `spinStars`.
 */
#include "scenes/machine/features/number_wheel_show.hpp"

#include <array>

#include "scenes/machine/features/show_steps.hpp"
#include "services/player/user_record.hpp"

namespace slots {
namespace {

using video::NumberWheel;

constexpr Point HUB = onScreen(0.504, 0.475);
/// Clockwise, as fractions of the screen.
constexpr std::array<Point, NumberWheel::POSITIONS> STAR_POSITIONS{
    {{0.422, 0.183}, {0.505, 0.176}, {0.588, 0.183}, {0.667, 0.205}, {0.745, 0.24},  {0.821, 0.294},
     {0.887, 0.37},  {0.917, 0.474}, {0.887, 0.578}, {0.821, 0.655}, {0.745, 0.708}, {0.667, 0.743},
     {0.588, 0.765}, {0.505, 0.772}, {0.422, 0.765}, {0.344, 0.743}, {0.266, 0.708}, {0.19, 0.655},
     {0.124, 0.578}, {0.094, 0.474}, {0.123, 0.37},  {0.19, 0.294},  {0.266, 0.24},  {0.344, 0.205}}};
constexpr int POSITIONS_PER_SEGMENT = 3;
constexpr double DIGIT_PITCH = 12;
constexpr double NUMBER_SCALE = 1.25;
constexpr double WINNER_SCALE = 1.9;

constexpr Millis BLINK_PERIOD = 1000ms;
constexpr Millis BLINK_TIME = 2000ms;
constexpr Millis FADE_IN_TIME = 500ms;
constexpr Millis REVEAL_PERIOD = 220ms;
constexpr Millis FIRST_STEP_DELAY = 50ms;
constexpr Millis SLOWING = 5ms;
constexpr Millis STOPS_WHEN_SLOWER_THAN = 200ms;
constexpr Millis BEFORE_LABELS = 700ms;
constexpr Millis BEFORE_FADE_OUT = 3000ms;
constexpr Millis FADE_OUT_TIME = 250ms;

constexpr double WAND_REST = -45;
constexpr double WAND_TURN = 405;
constexpr double WAND_GRIP = 0.75;
constexpr Millis WAND_TURN_TIME = 2000ms;
constexpr Millis TEST_WAND_TURN_TIME = 100ms;
constexpr Millis WAND_SETTLE_TIME = 150ms;
constexpr std::array<Point, 4> WAVE{{{1.5, -1.5}, {3, 0}, {1.5, 1.5}, {0, 0}}};
constexpr Millis WAVE_MOVE_TIME = 100ms;

/// Until its listener is taken away.
void playOnAndOn(stage::Sprite& sprite) {
    // The listener holds a plain reference, so the sprite must outlive it.
    sprite.setSpriteListener([&sprite](const stage::SpriteEvent& event) {
        if (event.phase == stage::SpritePhase::ended) sprite.play();
    });
    sprite.play();
}

}  // namespace

void showPlain(ReelSymbol& symbol) {
    // Keeps the name up to its first underscore: "a_b" gives "a". Without an underscore `find`
    // returns `npos`, and the whole name stays.
    symbol.show(symbol.myName().substr(0, symbol.myName().find('_')));
}

NumberWheelShow::NumberWheelShow(DragonSet& set)
    : set_(set),
      scope_(set.parts.scope),
      waving_(scope_.child()),
      wheelGroup_(set.group->addGroup()),
      starSound_(set.loadSound("soundstar.wav")) {
    wheelGroup_->name = "wheelGroup";
    wheelGroup_->alpha = 0;
    wheelGroup_->addImage(set.sheet.frame("wheel"), HUB);
    if (set.dressing.hasWand)
        magicWand_ = wheelGroup_->addImage(set.sheet.frame("magic_wand"), HUB);
    else
        set.addCenterFrame(*wheelGroup_);
    segments_ = wheelGroup_->addGroup();
    segments_->name = "wheelSegments";
    star_ = wheelGroup_->addImage(set.sheet.frame("star"));
    star_->name = "star";
}

// `wheel` is a copy because the coroutine reads it again after its waits. `wheelSymbol` must not
// be null, and must live until the star has stopped.
stage::Task NumberWheelShow::run(NumberWheel wheel, ReelSymbol* wheelSymbol) {
    VideoParts& parts = set_.parts;
    if (!magicWand_) playOnAndOn(*wheelSymbol->sprite());
    const stage::Handle blink = scope_.blink(set_.centerFrame, BLINK_PERIOD);
    co_await scope_.wait(unlessTesting(parts, BLINK_TIME));
    blink.cancel();
    // The blink may be cut off at any alpha, so the frame is made fully visible again.
    set_.centerFrame->alpha = 1;

    set_.step("showBonusWheel");
    fillSegments(wheel);
    star_->isVisible = false;
    if (magicWand_) {
        // The last run left the wand at 360 degrees, so it is set back before the wheel shows.
        magicWand_->rotation = WAND_REST;
        magicWand_->setPosition(HUB);
    }
    co_await scope_.tween(wheelGroup_, {.alpha = 1}, FADE_IN_TIME);
    if (magicWand_) {
        showPlain(*wheelSymbol);
        waving_.run(waveWand());
        // Not awaited: the segments appear while the wand turns. Nine ticks of 220 ms make 1980
        // ms, which fits into the turn's 2000 ms, so they are all there before the star starts.
        scope_.run(revealSegments());
        parts.winLabel.drawValue(0);
        co_await rotateWand();
    } else {
        set_.step("startWheelUI");
        co_await revealSegments();
        parts.winLabel.drawValue(0);
    }

    co_await spinStars(wheel.wheelStop);
    wheelSymbol->sprite()->setSpriteListener({});
    // The children are in wheel order, so a stop of 6 gives 6 / 3 - 1 = 1, the second segment.
    scope_.tween(segments_->children().at(wheel.wheelStop / POSITIONS_PER_SEGMENT - 1),
                 {.scale = WINNER_SCALE}, BEFORE_LABELS, {.easing = stage::Easing::outExpo});
    scope_.after(unlessTesting(parts, BEFORE_LABELS), [&parts] {
        parts.winLabel.countToNewValue(parts.show.lastSpinResponse().payout.bonusPayout.value());
        parts.balanceLabel.countToNewValue(parts.screen.user().balance);
    });
    // Starts together with the swelling and the label timer, so its delay of 3000 ms counts from
    // the star's stop and leaves time to read the win.
    co_await scope_.tween(wheelGroup_, {.alpha = 0}, FADE_OUT_TIME,
                          {.delay = unlessTesting(parts, BEFORE_FADE_OUT)});
    // Only now, so that the wand waves until the wheel is out of sight.
    waving_.cancelAll();
}

void NumberWheelShow::fillSegments(const NumberWheel& wheel) {
    // The calls below must stay in clockwise order from the top, stacks included: `revealSegments`
    // shows the children in that order, and `run` picks the winner by index.
    segments_->removeChildren();
    addNumber(wheel.numbers[0], onScreen(0.505, 0.25));
    addNumber(wheel.numbers[1], onScreen(0.7, 0.314));
    addStack(wheel.stacks[0], onScreen(0.75, 0.474), 1);
    addNumber(wheel.numbers[2], onScreen(0.7, 0.634));
    addNumber(wheel.numbers[3], onScreen(0.505, 0.698));
    addNumber(wheel.numbers[4], onScreen(0.311, 0.634));
    addStack(wheel.stacks[1], onScreen(0.25, 0.474), -1);
    addNumber(wheel.numbers[5], onScreen(0.311, 0.314));
    for (const stage::NodePtr& segment : segments_->children()) segment->isVisible = false;
}

void NumberWheelShow::addNumber(int number, Point at) {
    const stage::GroupPtr group = segments_->addGroup(at);
    group->name = std::to_string(number);
    group->setScale(NUMBER_SCALE);
    // Centres the digits on the group: three of them stand at -12, 0 and 12.
    double x = -DIGIT_PITCH * static_cast<double>(group->name.size() - 1) / 2;
    for (const char digit : group->name) {
        group->addImage(set_.sheet.frame(std::string(1, digit)), {x, 0});
        x += DIGIT_PITCH;
    }
}

void NumberWheelShow::addStack(int count, Point at, double direction) {
    const stage::Frame life = set_.sheet.frame(set_.dressing.lifeFrame);
    const double width = life.size.width;
    // The stack grows outward from `at`. With three lives of width 20 and direction 1, the centre
    // moves 30 to the right and the images fill 0 to 60 from `at`. A count of 0 still adds an
    // empty group, which keeps the later indices right.
    const stage::GroupPtr group = segments_->addGroup(at + Point{direction * count * width / 2, 0});
    group->name = "stack";
    for (int index = 0; index < count; ++index)
        group->addImage(life, {(index - (count - 1) / 2.0) * width, 0});
}

stage::Task NumberWheelShow::revealSegments() {
    // One tick for each segment, and one more that starts the star.
    const auto showNext = [this, index = 0]() mutable {
        if (index < segments_->numChildren()) segments_->children()[index++]->isVisible = true;
    };
    co_await scope_.every(unlessTesting(set_.parts, REVEAL_PERIOD), showNext, segments_->numChildren() + 1);
}

stage::Task NumberWheelShow::waveWand() {
    set_.step("waveWand");
    // Endless, until `run` cancels `waving_`. The offsets are taken from `HUB` and not from the
    // last place, so the wand cannot drift.
    for (;;)
        for (const Point offset : WAVE)
            co_await waving_.tween(magicWand_, {.x = HUB.x + offset.x, .y = HUB.y + offset.y},
                                   WAVE_MOVE_TIME);
}

stage::Task NumberWheelShow::rotateWand() {
    set_.step("rotateWand");
    // Moves the pivot towards the grip for the turn from -45 to 360 degrees, which ends upright;
    // the last tween brings the pivot back to the middle.
    magicWand_->anchorY = WAND_GRIP;
    co_await scope_.tween(magicWand_, {.rotation = WAND_REST + WAND_TURN},
                          set_.parts.testSpins() ? TEST_WAND_TURN_TIME : WAND_TURN_TIME);
    set_.step("rotateWandComplete");
    co_await scope_.tween(magicWand_, {.anchorY = 0.5}, WAND_SETTLE_TIME);
}

stage::Task NumberWheelShow::spinStars(int wheelStop) {
    const bool testSpins = set_.parts.testSpins();
    // Test spins begin one step before the stop, so the first placing of the star is also the
    // last.
    int position = testSpins ? wheelStop - 1 : 0;
    for (Millis delay = FIRST_STEP_DELAY;;) {
        const Point place = STAR_POSITIONS.at(position % NumberWheel::POSITIONS);
        position = position % NumberWheel::POSITIONS + 1;
        star_->setPosition(onScreen(place.x, place.y));
        star_->isVisible = true;
        set_.play(starSound_);

        // The delay grows from 50 ms by 5 ms a step and first exceeds 200 ms at the 32nd step,
        // where `position` is 8. A stop of 8 ends there, while a stop of 6 waits for the 54th
        // step. `wheelStop` must lie within 1 to 24, or the loop never ends.
        const bool mayStop = testSpins || delay > STOPS_WHEN_SLOWER_THAN;
        if (mayStop && position == wheelStop) break;
        if (!mayStop) delay += SLOWING;
        co_await scope_.wait(delay);
    }
    set_.step("spinStarsComplete");
}

}  // namespace slots
