/*
 * Builds the two Robinson bonus scenes and registers them as a pair. In the first, a touched arrow
 * sends the boat to its lane, takes one result and swaps the lane's swimming fin for a dolphin
 * with a multiple or for the predator that ends the round. Much of this runs as detached timers
 * and tasks on the scene's scope, so several reveals can overlap while sharing the boat, the
 * island and the fins. The second scene is a single choice between two pieces of meat, with
 * Robinson's sprite acting out the gesture and then the outcome.
 */
#include "base/random.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/pick_scene.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

// Given to the scene as `picksOn`: it accepts every phase except the initial press.
constexpr bool afterTouchDown(stage::TouchPhase phase) {
    return phase != stage::TouchPhase::began;
}

/// Robinson rows for an island past five fins: dolphins, or a predator.
class FinsGame : public PickScene {
public:
    explicit FinsGame(App& theApp)
        : PickScene(theApp, {.component = "ROBINSON_BONUS_GAME_1",
                             .touchHandler = "onArrowClick",
                             .picksOn = afterTouchDown,
                             .sheet = "bonus1",
                             .background = {"bonus1_back", "bonus"},
                             .sounds = {OPEN_SOUND, DOLPHIN_SOUND, PREDATOR_SOUND}}) {}

private:
    // `home` stays fixed and each leg is aimed relative to it. `swim` is the endless task and
    // `leg` the tween it is waiting for, so taking a fin away means cancelling both.
    struct Fin {
        stage::SpritePtr sprite{};
        Point home{};
        bool headsLeft = false;
        stage::Handle swim{};
        stage::Handle leg{};
    };

    static constexpr auto OPEN_SOUND = "robinson_b_open.aac";
    static constexpr auto DOLPHIN_SOUND = "robinson_b_dolphin.aac";
    static constexpr auto PREDATOR_SOUND = "robinson_b_dravel.aac";

    // Horizontal places as fractions of the screen. The length also sets the size of `fins_` and
    // the number of arrows.
    static constexpr std::array LANES{0.13, 0.32, 0.5, 0.68, 0.87};
    static constexpr double SWAY = 30;
    static constexpr int DRIFT = 10;
    static constexpr double ISLAND_GROWTH = 0.15;

    static constexpr int SHORTEST_LEG_MS = 1200;
    static constexpr int LONGEST_LEG_MS = 1800;
    static constexpr Millis ROWING_TIME = 900ms;
    static constexpr Millis ARROW_FADE_TIME = 1000ms;
    static constexpr Millis DOLPHIN_SOUND_DELAY = 400ms;
    static constexpr Millis REVEAL_DELAY = 500ms;
    static constexpr Millis GROWTH_TIME = 500ms;
    static constexpr Millis LEAP_TIME = 700ms;
    static constexpr Millis COUNTER_TIME = 5000ms;
    static constexpr Millis LOSE_DELAY = 4000ms;
    static constexpr Millis SUPER_BONUS_DELAY = 3000ms;

    void build() override {
        for (std::size_t lane = 0; lane < LANES.size(); ++lane) {
            Fin& fin = fins_[lane];
            fin.home = onScreen(LANES[lane], 0.46);
            fin.sprite = view->addSprite({endless("normal", numbered("plavnik_{}", 1, 6), 1500ms)}, fin.home);
            // A random first direction keeps the fins from swimming in step.
            fin.headsLeft = app.random.between(1, 2) == 1;
            // The task keeps this pointer for as long as it swims, which works because `fins_` is
            // a member array whose elements do not move.
            fin.swim = scope.run(animateFinSprite(&fin));
            // Arrows must be added in lane order, since `reveal` finds the fin from the arrow's
            // id.
            addPickable(show("strelka", fin.home + onScreen(0, 0.2)));
        }
        std::vector<std::string> stroke = numbered("robinzon_v_lodke_{}", 1, 5);
        // The stroke closes with its first frame, so the boat comes to rest in the pose it started
        // from.
        stroke.push_back(stroke.front());
        boat_ = view->addSprite({once("normal", stroke, ROWING_TIME)}, onScreen(0.5, 0.86));
        island_ = show("island", onScreen(0.5, 0.285));
    }

    // Swims until cancelled, turning round after each leg. A leg of 1500 ms shows its three frames
    // at 0, 500 and 1000 ms while the tween moves the sprite to 30 left or right of home.
    stage::Task animateFinSprite(Fin* fin) {
        for (;; fin->headsLeft = !fin->headsLeft) {
            step("animateFinSprite");
            const Millis time{app.random.between(SHORTEST_LEG_MS, LONGEST_LEG_MS)};
            const double x = fin->home.x + (fin->headsLeft ? -SWAY : SWAY);
            // Measured from home and not from the present position, so the random drift cannot add
            // up over many legs.
            const double y = fin->home.y + app.random.between(-DRIFT, DRIFT);
            // The six fin pictures are split by direction: frames 1 to 3 go left, 4 to 6 go right.
            const int firstFrame = fin->headsLeft ? 1 : 4;
            fin->sprite->setFrameNumber(firstFrame);
            fin->leg = scope.tween(fin->sprite, {.x = x, .y = y}, time);
            co_await scope.wait(time / 3);
            step("animateFinSprite_timer1");
            fin->sprite->setFrameNumber(firstFrame + 1);
            co_await scope.wait(time / 3);
            step("animateFinSprite_timer2");
            fin->sprite->setFrameNumber(firstFrame + 2);
            // Waiting for the tween, not for a third delay, lets the next leg start only when this
            // one has arrived.
            co_await fin->leg;
            step("animateFinSprite_transition1");
        }
    }

    stage::Task reveal(Choice arrow) override {
        // Ids start at 1, the array at 0.
        Fin& fin = fins_[arrow.id - 1];
        sounds().play(OPEN_SOUND);
        stepAfter(scope.tween(arrow.node, {.alpha = 0}, ARROW_FADE_TIME), "onArrowClick_timer1");
        boat_->x = arrow.at().x;
        play(boat_, "normal");
        const Pick pick = take();
        // Runs beside this task, because waiting for the growth here would hold back the result.
        scope.run(growIsland());

        if (pick.lost()) {
            sounds().play(PREDATOR_SOUND);
            after(REVEAL_DELAY, "onArrowClick_timer3").then([this, &fin] { displayDravelInsteadOfFin(fin); });
            // The predator surfaces after 500 ms and stays in view until the return at 4000 ms.
            // `allowNextPick` is not called on this path, as the round is over.
            co_await after(LOSE_DELAY, "onArrowClick_timer4");
            comeBackToSlotMachine();
            co_return;
        }
        // Comes before the dolphin has surfaced, so the player can go on at once and a second
        // reveal may start while this one's timers still run.
        allowNextPick();
        after(DOLPHIN_SOUND_DELAY, "onArrowClick_timer5").then([this] { sounds().play(DOLPHIN_SOUND); });
        // `pick` is copied because this coroutine may finish before the timer fires; `fin` can be
        // a reference because it belongs to the scene.
        after(REVEAL_DELAY, "onArrowClick_timer6").then([this, &fin, pick] {
            displayDolphinInsteadOfFin(fin, pick.coefficient);
        });
        if (round().completed()) {
            // The dolphin surfaces at 500 ms and is gone before 1300 ms, so the last one has
            // finished its leap when the scene changes.
            co_await after(SUPER_BONUS_DELAY, "onArrowClick_timer7");
            gotoSuperBonus();
        }
    }

    /// Grows by steps, so that the growths of overlapping picks add up.
    stage::Task growIsland() {
        co_await after(REVEAL_DELAY, "onArrowClick_timer2");
        // `grown` holds the progress already applied. Going from 0.1 to 0.4 adds 0.15 * 0.3 =
        // 0.045 to the current scale, and a full run adds 0.15 whatever other growths do
        // meanwhile.
        const auto grow = [this, grown = 0.0](double progress) mutable {
            island_->setScale(island_->xScale + ISLAND_GROWTH * (progress - grown));
            grown = progress;
        };
        stepAfter(scope.animate(GROWTH_TIME, grow), "onArrowClick_transition1");
    }

    void displayDolphinInsteadOfFin(Fin& fin, int coefficient) {
        step("displayDolphinInsteadOfFin");
        std::vector<std::string> leap;
        // Frames 3 and 4 are doubled to hold the middle of the leap. That makes eight frames of
        // 87.5 ms each.
        for (const int number : {1, 2, 3, 3, 4, 4, 5, 6}) leap.push_back(fmt::format("dolphin_{}", number));
        const stage::NodePtr dolphin = surface(fin, leap, fin.headsLeft);
        // Nine eighths of the leap is one frame longer than the animation, about 787 ms, so the
        // last picture stays briefly before it is removed.
        after(LEAP_TIME * 9 / 8, "displayDolphinInsteadOfFin_timer1").then([dolphin] {
            dolphin->removeSelf();
        });

        // The counter is put on the side the fin was heading for.
        const Point at = fin.sprite->position() + onScreen(fin.headsLeft ? -0.03 : 0.03, -0.25);
        stepAfter(floatAway(showCounter(coefficient, at), COUNTER_TIME), "onArrowClick_transition2");
    }

    void displayDravelInsteadOfFin(Fin& fin) {
        step("displayDravelInsteadOfFin");
        // Mirrored in the opposite case to the dolphin. The creature is not removed afterwards and
        // stays until the scene ends.
        surface(fin, numbered("dravel_{}", 1, 3), !fin.headsLeft);
    }

    /// Puts a creature in the place of its fin.
    stage::NodePtr surface(Fin& fin, const std::vector<std::string>& frames, bool mirrored) {
        // Both must stop before the sprite is removed: the task would go on setting frames and
        // starting tweens, and the tween would go on moving it.
        fin.swim.cancel();
        fin.leg.cancel();
        stage::SpritePtr creature = view->addSprite({once("normal", frames, LEAP_TIME)},
                                                    fin.sprite->position() + onScreen(0.025, -0.07));
        creature->setScale(0.5);
        if (mirrored) {
            // Negating keeps the size of 0.5 set above and flips the picture. The shift below then
            // changes the offset from the fin from 0.025 to -0.015 of the width.
            creature->xScale = -creature->xScale;
            creature->x -= 0.04 * CW;
        }
        fin.sprite->removeSelf();
        creature->play();
        return creature;
    }

    std::array<Fin, LANES.size()> fins_;
    stage::SpritePtr boat_;
    stage::NodePtr island_;
};

/// One piece of meat is dinner, the other the bait of a snare.
class MeatGame : public SuperBonusScene {
public:
    explicit MeatGame(App& theApp)
        : SuperBonusScene(theApp, {.component = "ROBINSON_BONUS_GAME_2",
                                   .touchHandler = "onMeatTouchListener",
                                   .sheet = "bonus2",
                                   .background = {"bonus2_back", "sbonus"},
                                   .sounds = {ROPE_SOUND, WIN_SOUND, LOSE_SOUND}}) {}

private:
    static constexpr auto ROPE_SOUND = "robinson_sb_verevka.wav";
    static constexpr auto WIN_SOUND = "robinson_sb_win.aac";
    static constexpr auto LOSE_SOUND = "robinson_sb_lose.aac";

    static constexpr Millis GESTURE_TIME = 900ms;
    static constexpr Millis SNARE_TIME = 600ms;
    static constexpr Millis MEAT_FADE_TIME = 1000ms;
    static constexpr Millis COUNTER_TIME = 6000ms;
    static constexpr Millis RETURN_DELAY = 5500ms;

    void build() override {
        // The left piece is added first and so gets id 1, which `reveal` uses to choose the hand.
        for (const double x : {0.38, 0.593}) addPickable(show("meat", onScreen(x, 0.15)));
        robinson_ = view->addSprite(
            {still("normal", "robinzon"),
             once("lovushka", numbered("robinzon_lovushka_{}", 1, 6), SNARE_TIME),
             once("handLeft", {"robinzon_ruka", "robinzon_ruka_left_1", "robinzon_ruka_left_2"},
                  GESTURE_TIME),
             once("handRight", {"robinzon_ruka", "robinzon_ruka_right_1", "robinzon_ruka_right_2"},
                  GESTURE_TIME),
             once("smile", numbered("robinzon_smile_{}", 1, 4), GESTURE_TIME)},
            onScreen(0.5, 0.59));
    }

    // The result is taken only after the gesture has ended. `allowNextPick` is not called, as one
    // choice settles the super bonus.
    stage::Task reveal(Choice meat) override {
        play(robinson_, meat.id == 1 ? "handLeft" : "handRight");
        // Two thirds of 900 ms is 600 ms, the moment the third and last picture of the gesture
        // appears, so rope and hand move together.
        after(GESTURE_TIME * 2 / 3, "onMeatTouchListener_timer1").then([this, meat] {
            sounds().play(ROPE_SOUND);
            meat.node->y += 0.02 * CH;
        });
        co_await scope.wait(GESTURE_TIME);

        stepAfter(scope.tween(meat.node, {.alpha = 0}, MEAT_FADE_TIME), "onMeatTouchListener_transition1");
        const Pick pick = take();
        // On a loss Robinson is moved right and up before the snare frames start; a win leaves him
        // in place and shows the counter above the meat.
        if (pick.won())
            floatAway(showCounter(pick.coefficient, meat.at() - onScreen(0, 0.1)), COUNTER_TIME);
        else
            robinson_->setPosition(robinson_->position() + onScreen(0.067, -0.153));
        play(robinson_, pick.won() ? "smile" : "lovushka");
        sounds().play(pick.won() ? WIN_SOUND : LOSE_SOUND);
        co_await after(RETURN_DELAY, "onMeatTouchListener_timer2");
        comeBackToSlotMachine();
    }

    stage::SpritePtr robinson_;
};

}  // namespace

void addRobinson(App& app) {
    addPair<FinsGame, MeatGame>(app, "robinson");
}

}  // namespace slots::bonus
