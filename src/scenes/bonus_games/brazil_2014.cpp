/*
 * Runs a pick game in which a ball flies at one of six targets, and the pick taken as it sets off
 * decides how the shot ends. build() registers the targets and places a single ball that every
 * shot reuses. reveal() starts the flight, then hands over to score(), which shows the
 * coefficient, puts the ball back and allows another pick, or to miss(), which returns to the slot
 * machine. Both endings are timed as fractions of the flight.
 */
#include "base/random.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/pick_scene.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

struct Target {
    Point at;
    double glovesTurn;
};
// The order is part of the data: build() registers the targets in this order, and miss() reads the
// angle at index id - 1. Target 4, for example, takes the fourth entry and turns the gloves by 270
// degrees.
constexpr std::array<Target, 6> TARGETS{{{onScreen(0.145, 0.28), 300},
                                         {onScreen(0.505, 0.28), 0},
                                         {onScreen(0.865, 0.28), 60},
                                         {onScreen(0.145, 0.57), 270},
                                         {onScreen(0.505, 0.57), 180},
                                         {onScreen(0.865, 0.57), 90}}};
constexpr Point BALL_HOME = onScreen(0.501, 0.865);
constexpr auto SHOT_SOUND = "br2014_bonus_shoot.aac";
constexpr auto GOAL_SOUND = "br2014_bonus_win.aac";
constexpr auto MISS_SOUND = "br2014_bonus_lose.aac";

constexpr Millis RUN_UP = 100ms;
/// The ball's time in the air, by which the rest of a shot is timed.
constexpr Millis FLIGHT = 400ms;
constexpr Millis TARGET_FADE_TIME = 200ms;
constexpr Millis LOSE_DELAY = 4000ms;

/// Penalty kicks at six targets, until the goalkeeper holds one.
class PenaltyGame : public PickScene {
public:
    explicit PenaltyGame(App& theApp)
        : PickScene(theApp, {.component = "BRAZIL_2014_BONUS",
                             .touchHandler = "onCircleTouch",
                             .background = SINGLE_SCENE_BACKGROUND,
                             .font = "iz_white_100_200",
                             .counterCharSize = fromArt(100, 200),
                             .sounds = {SHOT_SOUND, GOAL_SOUND, MISS_SOUND},
                             .stopsEffectsOnExit = false}) {}

private:
    void build() override {
        for (const Target& target : TARGETS) addPickable(show("goal", target.at));
        ball_ = show("ball", BALL_HOME);
    }

    stage::Task reveal(Choice target) override {
        sounds().play(SHOT_SOUND);
        co_await scope.wait(RUN_UP);
        const double turn = app.random.between(0, 1) == 0 ? -180 : 180;
        ball_->toFront();
        scope.tween(ball_, {.x = target.at().x, .y = target.at().y}, FLIGHT, {stage::Easing::outExpo});
        // The ball shrinks and makes its half turn in 280 ms, while the movement takes the full
        // 400 ms. The turn is added to the current rotation, so a later shot starts from the angle
        // the last one left.
        scope.tween(ball_, {.scale = 0.7, .rotation = ball_->rotation + turn}, 0.7 * FLIGHT);
        const Pick pick = take();
        // Neither tween above is awaited, so the chosen ending counts its delays from the start of
        // the flight.
        scope.run(pick.won() ? score(target, pick.coefficient) : miss(target));
    }

    stage::Task miss(Choice target) {
        // The target fades from 80 to 280 ms into the flight, the sound plays at 140 ms and the
        // gloves appear at 160 ms, all before the ball arrives at 400 ms.
        scope.tween(target.node, {.alpha = 0}, TARGET_FADE_TIME, {.delay = 0.2 * FLIGHT});
        scope.after(0.35 * FLIGHT, [this] { sounds().play(MISS_SOUND); });
        co_await scope.wait(0.4 * FLIGHT);
        const stage::ImagePtr gloves = show("gloves1", target.at());
        gloves->setScale(0.77);
        gloves->rotation = TARGETS[target.id - 1].glovesTurn;
        fadeIn(gloves, 0.5 * FLIGHT);
        // The gloves were added after the ball and would cover it, so it is raised once more.
        ball_->toFront();
        comeBackToSlotMachine(LOSE_DELAY);
    }

    stage::Task score(Choice target, int coefficient) {
        scope.after(0.8 * FLIGHT, [this] { sounds().play(GOAL_SOUND); });
        scope.tween(target.node, {.alpha = 0}, TARGET_FADE_TIME, {.delay = 0.8 * FLIGHT});
        co_await scope.wait(3 * FLIGHT);
        scope.tween(ball_, {.alpha = 0}, 2 * FLIGHT);
        co_await scope.wait(1.3 * FLIGHT);
        const CounterPtr counter = showCounter(coefficient, target.at() - onScreen(0, 0.01));
        co_await fadeIn(counter, 2 * FLIGHT);
        // The ball can jump home unseen: its 800 ms fade-out is over, as 520 ms of waiting and 800
        // ms of counter fade have passed since it began.
        ball_->setPosition(BALL_HOME);
        ball_->setScale(1);
        co_await fadeIn(ball_, 2 * FLIGHT);
        allowNextPick();
    }

    stage::ImagePtr ball_;
};

}  // namespace

void addBrazil2014(App& app) {
    addScene<PenaltyGame>(app, "brazil_2014", "bonusGame");
}

}  // namespace slots::bonus
