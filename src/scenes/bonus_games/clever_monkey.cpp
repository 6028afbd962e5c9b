/*
 * Runs two scenes registered as a pair: five ropes that drop a prize or a blow on a monkey, then a
 * choice between two tables. In the first, reveal() plays one pick as a chain of awaited steps
 * (walk, pull, fall, outcome) that all work on the shared monkey_ sprite. A win or a survived blow
 * allows the next pick, a lost pick returns the winnings, and a completed round leads to the
 * second scene. There the monkey alternates between two frames from begin() on, and reveal() takes
 * the pick only when the frame matches the touched table.
 */
#include <cmath>

#include "base/random.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/pick_scene.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

using stage::Easing;

constexpr int ROPES = 5;
constexpr auto FLY_SOUND = "cm_bonus_fly.wav";
constexpr auto BLOW_SOUND = "cm_bonus_lose.wav";
constexpr auto PULL_SOUND = "cm_bonus_open.wav";

// Used as a divisor in moveMonkeyToRope(), so it must not be zero.
constexpr double WALK_SPEED = 5;  // content units per millisecond
constexpr Millis PAUSE_BEFORE_PULL = 300ms;
constexpr Millis PULL_TIME = 600ms;
constexpr Millis FALL_TIME = 1000ms;
constexpr Millis DANCE_TIME = 700ms;
constexpr Millis BLOW_TIME = 600ms;
constexpr Millis END_DELAY = 2000ms;

/// The monkey pulls five ropes, and a banana or something hard falls on it. A helmet is the max-bet save.
class RopeGame : public PickScene {
public:
    explicit RopeGame(App& theApp)
        : PickScene(theApp, {.component = "CLEVER_MONKEY_BONUS_GAME1",
                             .touchHandler = "onRopeTouch",
                             .sounds = {FLY_SOUND, BLOW_SOUND, PULL_SOUND}}) {}

private:
    void build() override {
        saveAvailable_ = params().gainedUsingMaxBet;
        // Counting starts at 1, so the ropes hang from about 0.263 to 0.696 of the width, roughly
        // 0.108 apart.
        for (int rope = 1; rope <= ROPES; ++rope)
            addPickable(show("rope", onScreen(0.155 + rope / 9.25, 0.3)));

        std::vector<stage::Sequence> poses{still("lose", "monkey_lost")};
        // Each pose is built in two variants under matching names, because pose() only adds an "h"
        // to the name it is given. A new pose needs both, except one like "lose" that is set
        // directly.
        for (const std::string helmet : {"", "h"}) {
            poses.push_back(still("standing" + helmet, "monkey_standing1" + helmet));
            poses.push_back(
                once("pulling_rope" + helmet, numbered("monkey_rope_pull{}" + helmet, 1, 2), PULL_TIME));
            poses.push_back(still("eating" + helmet, "monkey_eating" + helmet));
            poses.push_back(once("win" + helmet, numbered("monkey_win{}" + helmet, 1, 3), DANCE_TIME));
        }
        monkey_ = view->addSprite(std::move(poses), onScreen(0.155, 0.72));
        monkey_->name = "monkey";
        pose("standing");
    }

    // Chooses the variant by the state of the save at the moment of the call, so a change to
    // saveAvailable_ shows only when the next pose is set.
    void pose(const std::string& name) { play(monkey_, saveAvailable_ ? name + "h" : name); }

    stage::Task reveal(Choice rope) override {
        co_await moveMonkeyToRope(rope);
        co_await monkeyPullsTheRope(rope);

        step("monkeyWaitsForBonusElementToFall");
        // The pick is taken before the fall, since it decides what falls.
        const Pick pick = take();
        co_await dropOnMonkey(rope, pick);
        if (pick.won()) {
            // Runs beside the dance instead of before it. The counter moves for 800 + 300 = 1100
            // ms and the dance lasts 700 ms, so the next pick is allowed while the counter is
            // still settling.
            scope.run(raiseCounter(pick.coefficient));
            pose("win");
            co_await afterFall(DANCE_TIME, "timer3");
        } else {
            co_await takeBlow();
            // A pick can be neither won nor lost: the blow lands, but the game goes on. Only a
            // lost pick ends the scene here.
            if (pick.lost()) co_return giveUp();
            // The blow has used up the save. This must come before pose("standing") below, which
            // then shows the monkey without it.
            saveAvailable_ = false;
        }

        pose("standing");
        allowNextPick();
        if (round().completed()) {
            step("gotoBonusGame2");
            co_await after(END_DELAY, "gotoBonusGame2_timer1");
            gotoSuperBonus();
        }
    }

    stage::Task moveMonkeyToRope(Choice rope) {
        step("moveMonkeyToRope");
        // The monkey stops to the left of the rope. For rope 1 this is about 0.263 - 0.108 = 0.155
        // of the width, where build() places it, so a first walk to that rope is almost no
        // distance.
        const double spot = rope.at().x - 0.108 * CW;
        // The time follows from the distance to keep the speed constant: 400 units take 80 ms. The
        // floor makes it a whole number of milliseconds.
        co_await scope.tween(monkey_, {.x = spot},
                             Millis(std::floor(std::abs(spot - monkey_->x) / WALK_SPEED)));
        step("moveMonkeyToRope_transition1");
        co_await after(PAUSE_BEFORE_PULL, "moveMonkeyToRope_timer1");
    }

    stage::Task monkeyPullsTheRope(Choice rope) {
        step("monkeyPullsTheRope");
        pose("pulling_rope");
        co_await after(PULL_TIME / 2, "monkeyPullsTheRope_timer1");
        // The rope gives way halfway through the pull, together with the sound.
        rope.node->y += 0.02 * CH;
        sounds().play(PULL_SOUND);
        co_await after(PULL_TIME / 2, "monkeyPullsTheRope_timer2");
        pose("standing");
        // With delta set, y is an offset, so the rope leaves upwards by a full content height.
        // Nothing waits for it, and the fall begins meanwhile.
        scope.tween(rope.node, {.y = -CH}, 200ms, {.delta = true});
    }

    stage::Task dropOnMonkey(Choice rope, Pick pick) {
        sounds().play(FLY_SOUND);
        // The three losing pictures differ only in looks; the random number has no effect on the
        // result.
        const std::string frame = pick.won() ? "banana" : fmt::format("lose{}", app.random.between(1, 3));
        const stage::ImagePtr load = show(frame, {rope.at().x - 0.02 * CW, -CH / 4});
        // These timers run beside the 1000 ms fall. At 150 ms the monkey slides under the rope,
        // and for a prize it changes to the eating pose at 850 ms, just before the load arrives.
        // The callback keeps its own copy of x, so it does not depend on this coroutine's
        // parameters.
        afterFall(150ms, "timer1").then([this, x = rope.at().x] { scope.tween(monkey_, {.x = x}, 50ms); });
        if (pick.won()) afterFall(850ms, "timer2").then([this] { pose("eating"); });
        co_await scope.tween(load, {.y = monkey_->y - 0.13 * CH}, FALL_TIME, {Easing::inQuad});
        step("monkeyWaitsForBonusElementToFall_transition1");
        load->removeSelf();
    }

    stage::Task raiseCounter(int coefficient) {
        // The counter starts invisible at 0.25 of the height above the monkey, rises by 0.2 while
        // it appears and sinks by 0.1, so it rests at 0.35.
        const CounterPtr counter = showCounter(coefficient, monkey_->position() - onScreen(0.01, 0.25));
        counter->alpha = 0;
        co_await scope.tween(counter, {.y = counter->y - 0.2 * CH, .alpha = 1}, 800ms, {Easing::inQuad});
        step("monkeyWaitsForBonusElementToFall_transition2");
        co_await scope.tween(counter, {.y = counter->y + 0.1 * CH}, 300ms, {Easing::outQuad});
        step("monkeyWaitsForBonusElementToFall_transition3");
    }

    stage::Task takeBlow() {
        sounds().play(BLOW_SOUND);
        // Set directly and not through pose(), as this sequence has no variant for the save.
        monkey_->setSequence("lose");
        const stage::SpritePtr blow = playOverHead(once("normal", numbered("boom_{}", 1, 4), BLOW_TIME));
        co_await afterFall(BLOW_TIME, "timer4");
        blow->removeSelf();
    }

    void giveUp() {
        // The returned sprite is not kept because nothing here removes the sparks; takeBlow() does
        // keep its own, to remove it after the blow.
        playOverHead(endless("normal", numbered("sparks_{}", 1, 3), 300ms));
        step("comeBackToSlotMachine");
        scope.after(END_DELAY, [this] { returnWinnings(); });
    }

    stage::SpritePtr playOverHead(stage::Sequence sequence) {
        stage::SpritePtr sprite =
            view->addSprite({std::move(sequence)}, monkey_->position() - onScreen(0.02, 0.15));
        sprite->play();
        return sprite;
    }

    stage::Handle afterFall(Millis delay, std::string_view timer) {
        return after(delay, fmt::format("monkeyWaitsForBonusElementToFall_{}", timer));
    }

    stage::SpritePtr monkey_;
    // Whether the save is still unspent. It is set from the parameters in build() and cleared by
    // the first blow that does not end the game.
    bool saveAvailable_ = false;
};

constexpr auto TABLE_SOUND = "cm_sbonus_open.wav";
constexpr auto WIN_SOUND = "cm_sbonus_win.aac";
constexpr auto LOSE_SOUND = "cm_sbonus_lose.aac";

constexpr Millis POSE_TIME = 550ms;
constexpr Millis HALF_TURN_TIME = 100ms;
constexpr Millis WIN_DELAY = 5500ms;
constexpr Millis LOSE_DELAY = 6000ms;

/// The monkey points left and right in turn; the picked table turns round when it is pointed at.
class TableGame : public SuperBonusScene {
public:
    explicit TableGame(App& theApp)
        : SuperBonusScene(theApp, {.component = "CLEVER_MONKEY_BONUS_GAME2",
                                   .touchHandler = "onTableTouch",
                                   .font = "iz_red_100_200",
                                   .sounds = {LOSE_SOUND, TABLE_SOUND, WIN_SOUND}}) {}

private:
    void build() override {
        show("super_bonus", onScreen(0.5, 0.27));
        // The left table is registered first to match the frame order of the monkey below, where
        // "monkey_left" is frame 1.
        for (const double x : {0.2, 0.8}) addPickable(show("table_1", onScreen(x, 0.65)));
        // Two frames in a forward loop alternate just as a bounce does.
        monkey_ = view->addSprite({endless("normal", {"monkey_left", "monkey_right"}, 2 * POSE_TIME)},
                                  onScreen(0.5, 0.72));
        monkey_->name = "monkey";
        monkey_->setSpriteListener(
            [this](const stage::SpriteEvent& /*event*/) { step("monkeySpriteFrameListener"); });
    }

    void begin() override { monkey_->play(); }

    stage::Task reveal(Choice table) override {
        // Compares the current frame with the id of the touched table. If they differ, the wait
        // lasts until the other frame comes up, and pausing at once keeps the monkey pointing
        // there.
        const auto pointedAt = [this, id = table.id] { return monkey_->frameNumber() == id; };
        if (!pointedAt()) co_await scope.until(pointedAt);
        monkey_->pause();

        step("onTableSelected");
        const Pick pick = take();
        // The table moves into a group placed where it stood, and its own position becomes the
        // group's origin, so it does not appear to move. The turn then scales the whole group
        // around that point.
        const stage::GroupPtr turning = view->addGroup(table.at());
        turning->insert(table.node);
        table.node->setPosition({});
        sounds().play(TABLE_SOUND);
        // The turn is drawn as a squeeze to 5 percent of the width and back, 100 ms each way. The
        // front is exchanged for the back while it is at its narrowest.
        co_await stepAfter(scope.tween(turning, {.xScale = 0.05}, HALF_TURN_TIME),
                           "onTableSelected_transition1");

        table.node->removeSelf();
        turning->insert(show("table_2", {}));
        turning->insert(show(pick.won() ? "table_won" : "table_lost", {}));
        // Inside the group the position is relative to the table's centre, and the counter widens
        // with the table. It is shown for a lost pick as well.
        turning->insert(showCounter(pick.coefficient, onScreen(0, -0.05)));
        co_await stepAfter(scope.tween(turning, {.xScale = 1}, HALF_TURN_TIME),
                           "onTableSelected_transition2");

        sounds().play(pick.won() ? WIN_SOUND : LOSE_SOUND);
        comeBackToSlotMachine(pick.won() ? WIN_DELAY : LOSE_DELAY);
    }

    stage::SpritePtr monkey_;
};

}  // namespace

void addCleverMonkey(App& app) {
    addPair<RopeGame, TableGame>(app, "clever_monkey");
}

}  // namespace slots::bonus
