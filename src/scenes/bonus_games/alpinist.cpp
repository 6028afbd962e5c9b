/*
 * Provides a rope game with a pick-by-pick timeline and a super bonus that consists of settings
 * for a shared base class. In the rope game a pick sends the climber to the rope and only then
 * takes the result. A loss tears the rope and returns to the machine; a win shows a counter and
 * frees the next pick. When the round is completed, the super bonus follows.
 */
#include <cmath>

#include "scenes/bonus_games/covered_super_bonus.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

// Fractions of the screen height, one for each rope from left to right.
constexpr std::array ROPE_HEIGHTS{0.44, 0.41, 0.46, 0.42, 0.45};
constexpr auto TOUCH_SOUND = "alpinist_b_touch.wav";
constexpr auto LOSE_SOUND = "alpinist_b_lose.wav";

// At this speed a walk of 300 units takes 60 ms.
constexpr double WALK_SPEED = 5;  // content units per millisecond
constexpr Millis PULL_TIME = 600ms;
constexpr Millis COUNTER_TIME = 3000ms;
constexpr Millis ROPE_FADE_TIME = 1000ms;
constexpr Millis LOSE_DELAY = 1800ms;
constexpr Millis SUPER_BONUS_DELAY = 2000ms;

/// The climber tests five ropes, until one tears.
class RopeGame : public PickScene {
public:
    explicit RopeGame(App& theApp)
        : PickScene(theApp, {.component = "ALPINIST_BONUS_GAME1",
                             .touchHandler = "onRopeTouch",
                             .printsTouches = true,
                             .sounds = {TOUCH_SOUND, LOSE_SOUND}}) {}

private:
    void build() override {
        // The ropes stand at 1/6 to 5/6 of the width. The divisor is one more than their number,
        // so a sixth height would put a rope on the right edge unless it changes too.
        int rope = 0;
        for (const double height : ROPE_HEIGHTS)
            addPickable(show("bonus_verevka_01", onScreen(++rope / 6.0, height)));
        climber_ = view->addSprite(
            {once("normal", numbered("alpinist{}", 1, 3), PULL_TIME, stage::LoopDirection::bounce),
             still("sad", "alpinist_sad")},
            onScreen(0.925, 0.74));
    }

    // The choice is taken by value because the coroutine uses it after its waits, when a caller's
    // object may be gone.
    stage::Task reveal(Choice rope) override {
        // The time follows from the distance, so the climber walks at one speed whichever rope is
        // picked.
        const Millis walkTime{std::abs(climber_->x - rope.at().x) / WALK_SPEED};
        co_await stepAfter(scope.tween(climber_, {.x = rope.at().x + 1.5}, walkTime),
                           "onRopeTouch_transition1");
        play(climber_, "normal");
        co_await after(PULL_TIME, "onRopeTouch_timer1");

        step("onRopeTouchAlpinistCame");
        sounds().play(TOUCH_SOUND);
        // The result is taken after the walk and the pull, so nothing on the screen gives it away
        // earlier.
        const Pick pick = take();
        if (pick.lost()) {
            tear(rope);
            co_await scope.wait(LOSE_DELAY);
            comeBackToSlotMachine();
            co_return;
        }
        // Neither the counter nor the fading rope is awaited, so the next pick can begin while
        // they still move.
        floatAway(showCounter(pick.coefficient, rope.at() - onScreen(0.03, 0.1)), COUNTER_TIME);
        scope.tween(rope.node, {.alpha = 0}, ROPE_FADE_TIME);
        allowNextPick();
        if (round().completed()) {
            // This is shorter than the counter's 3000 ms, so the change begins while the last
            // counter is still floating. The rope's fade of 1000 ms is over by then.
            co_await scope.wait(SUPER_BONUS_DELAY);
            gotoSuperBonus();
        }
    }

    void tear(const Choice& rope) {
        step("displayLooseAnimation");
        // The whole rope is only made invisible, and the torn one takes its place at the same
        // point.
        rope.node->alpha = 0;
        show("bonus_verevka_porvalas_01", rope.at());
        climber_->setSequence("sad");
        // The torn rope was just added in front of everything, so the climber has to be raised
        // above it again.
        climber_->toFront();
        // The touch sound began in this same pick and may still be playing when the losing sound
        // starts.
        sounds().stop(TOUCH_SOUND);
        sounds().play(LOSE_SOUND);
    }

    stage::SpritePtr climber_;
};

/// One cloud hides the climber on his summit, the other a goat.
class CloudGame : public CoveredSuperBonus {
public:
    // The course of the game lies in the base class; a change here affects only art, sounds,
    // positions and times.
    explicit CloudGame(App& theApp)
        : CoveredSuperBonus(theApp,
                            {.component = "ALPINIST_BONUS_GAME2", .touchHandler = "onCloudTouchListener"},
                            {.covers = {{{"bonus_(tucha_left)_01", onScreen(0.25, 0.48)},
                                         {"bonus_(tucha_right)_01", onScreen(0.7, 0.48)}}},
                             .openSound = "alpinist_sb_touch.wav",
                             .revealStep = "displaySymbolBehindCloud",
                             .win = {.frame = "alpinist_s_flagom",
                                     .sound = "alpinist_sb_win.aac",
                                     .soundTimes = {500ms},
                                     .stay = 8000ms},
                             .loss = {.frame = "kozel",
                                      .offset = onScreen(0, 0.03),
                                      .sound = "alpinist_sb_lose.wav",
                                      .soundTimes = {2000ms, 4000ms, 6000ms},
                                      .stay = 8000ms},
                             .counterLift = 0.2 * CH}) {}
};

}  // namespace

void addAlpinist(App& app) {
    addPair<RopeGame, CloudGame>(app, "alpinist");
}

}  // namespace slots::bonus
