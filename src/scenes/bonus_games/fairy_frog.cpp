/*
 * Plays a climb over four rows of leaves, then a choice between two pairs of eyes. A touched leaf
 * reaches PondGame::reveal, which walks the frog sideways, takes the pick and plays the hop, then
 * hands over to goOn or meetCrocodile. The frog's place is kept in row_ and column_, and row_ must
 * still name the row just reached when its leaves are hidden. A completed round leads to the super
 * bonus, where EyesGame takes one pick and goes back to the slot machine.
 */
#include <cstdlib>

#include "base/random.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/pick_scene.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

/// A frog crosses a pond upwards, one row of leaves per pick.
class PondGame : public PickScene {
public:
    explicit PondGame(App& theApp)
        : PickScene(theApp, {.component = "FAIRY_FROG_BONUS_GAME_1",
                             .touchHandler = "onLeafTouchEventListener",
                             .font = "iz_red_100_200",
                             .sounds = {HOP_SOUND, LOSE_SOUND}}) {}

private:
    static constexpr auto HOP_SOUND = "b_open.wav";
    static constexpr auto LOSE_SOUND = "fairy_bonus_lose.aac";

    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 4;
    static constexpr int LEAF_LOOKS = 5;
    static constexpr double COLUMN_PITCH = 0.15 * CW;
    static constexpr double ROW_PITCH = 0.2 * CH;
    static constexpr double SHORT_HOP = 0.11 * CH;
    static constexpr int LANDING_FRAME = 5;

    static constexpr Millis STEP_TIME = 300ms;
    static constexpr Millis HOP_TIME = 800ms;
    // Both hops have six frames, and four of them come before LANDING_FRAME. The leaf therefore
    // goes after about 533 ms, as the frog arrives.
    static constexpr Millis LANDING_TIME = HOP_TIME * 4 / 6;
    static constexpr Millis SINK_TIME = 500ms;
    static constexpr Millis COUNTER_TIME = 1000ms;
    static constexpr Millis CROCODILE_TIME = 700ms;
    static constexpr Millis LOSE_DELAY = 4000ms;
    static constexpr Millis SUPER_BONUS_DELAY = 3500ms;

    void build() override {
        // Rows are built from the bottom up, five leaves at a time and left to right. reveal
        // depends on this order to work out a column from a leaf's id.
        for (int row = ROWS; row >= 1; --row) {
            for (int column = 1; column <= COLUMNS; ++column) {
                const stage::NodePtr leaf =
                    show(fmt::format("bonus_list_{}", app.random.between(1, LEAF_LOOKS)),
                         onScreen(0.14, -0.11) + Point{COLUMN_PITCH * column, ROW_PITCH * row});
                addPickable(leaf);
                leaves_[row - 1].push_back(leaf);
            }
        }
        face(ROWS);

        std::vector<std::string> hop = numbered("bonus_frog_{}", 1, 4);
        // The two extra frames bring the winning hop to six. With the four numbered ones alone,
        // frame 5 would never come and the frog would stay where it is.
        hop.insert(hop.end(), 2, "bonus_frog_1");
        frog_ = view->addSprite(
            {once("win", hop, HOP_TIME), once("lose", numbered("bonus_frog_{}", 1, 6), HOP_TIME)},
            onScreen(0.59, 0.86));
        // The height changes in one jump, not in a tween. From the start at 0.86 of the screen, a
        // winning hop ends at 0.66 and a losing one at 0.75.
        frog_->setSpriteListener([this](const stage::SpriteEvent& event) {
            step("frogSpriteEventListener");
            if (event.phase == stage::SpritePhase::next && event.frame == LANDING_FRAME)
                frog_->y -= frog_->sequence().name == "lose" ? SHORT_HOP : ROW_PITCH;
        });
    }

    /// Only the leaves of the row in front of the frog take touches.
    void face(int row) {
        row_ = row;
        // Row 0 matches no index, so after the top row no leaf takes touches.
        for (int index = 0; index < ROWS; ++index)
            for (const stage::NodePtr& leaf : leaves_[index]) leaf->isTouchable = index + 1 == row;
    }

    // The column comes from the id by remainder: leaf 7 gives 6 % 5 + 1 = 2. The pick is taken
    // after the walk and before the hop, since it chooses the sequence that the sprite listener
    // reads by name.
    stage::Task reveal(Choice leaf) override {
        const int column = (leaf.id - 1) % COLUMNS + 1;
        if (column != column_) co_await walk(column - column_);
        column_ = column;

        step("onLeafTouchEventListener0");
        const Pick pick = take();
        play(frog_, pick.lost() ? "lose" : "win");
        sounds().play(HOP_SOUND);
        after(LANDING_TIME, "onLeafTouchEventListener0_timer1").then([this, leaf, pick] {
            leaf.node->alpha = 0;
            if (pick.lost()) sounds().play(LOSE_SOUND);
        });
        co_await after(HOP_TIME, "onLeafTouchEventListener0_timer2");
        scope.run(pick.lost() ? meetCrocodile(leaf.at()) : goOn(leaf.at(), pick.coefficient));
    }

    // Takes a signed, nonzero number of columns. For -2 the frog makes two strides left and the
    // wait lasts three steps, 900 ms, so the last stride is over before the hop begins.
    stage::Handle walk(int columns) {
        const auto stride = [this, columns] {
            step("onLeafTouchEventListener_timer1");
            frog_->x += columns < 0 ? -COLUMN_PITCH : COLUMN_PITCH;
        };
        scope.every(STEP_TIME, stride, std::abs(columns));
        return after(STEP_TIME * (std::abs(columns) + 1), "onLeafTouchEventListener_timer2");
    }

    // The leaves must be hidden before face changes row_, which hideAllLeavesForRow reads. If the
    // round is complete, a further winning hop lifts the frog another row pitch, from 0.06 to
    // -0.14 of the screen height after four rows, so it leaves at the top.
    stage::Task goOn(Point leaf, int coefficient) {
        hideAllLeavesForRow();
        frog_->setSequence("win");
        face(row_ - 1);
        co_await after(SINK_TIME, "onLeafTouchEventListener0_timer3");
        allowNextPick();
        // Run beside this task, so the counter's two seconds hold up neither the next pick nor the
        // super bonus.
        scope.run(bobCounter(coefficient, leaf.x));
        if (!round().completed()) co_return;

        play(frog_, "win");
        co_await after(SUPER_BONUS_DELAY, "onLeafTouchEventListener0_timer4");
        gotoSuperBonus();
    }

    // The return timer starts before the first wait, so its 4000 ms include the crocodile's part,
    // which lasts from 500 to 1900 ms.
    stage::Task meetCrocodile(Point leaf) {
        frog_->removeSelf();
        after(LOSE_DELAY, "onLeafTouchEventListener0_timer6").then([this] { comeBackToSlotMachine(); });
        co_await after(SINK_TIME, "onLeafTouchEventListener0_timer3");
        const stage::SpritePtr crocodile = showCrocodile(leaf);
        co_await after(2 * CROCODILE_TIME, "onLeafTouchEventListener0_timer5");
        crocodile->removeSelf();
    }

    stage::SpritePtr showCrocodile(Point at) {
        stage::SpritePtr crocodile = view->addSprite(
            {once("normal", numbered("bonus_croc_{}", 1, 9), CROCODILE_TIME, stage::LoopDirection::bounce)},
            at);
        crocodile->setScale(0.8);
        crocodile->play();
        return crocodile;
    }

    void hideAllLeavesForRow() {
        step("hideAllLeavesForRow");
        for (const stage::NodePtr& leaf : leaves_[row_ - 1])
            stepAfter(scope.tween(leaf, {.xScale = 0.5, .yScale = 0.5, .alpha = 0}, SINK_TIME),
                      "hideAllLeavesForRow_transition1");
    }

    stage::Task bobCounter(int coefficient, double x) {
        const stage::NodePtr counter = showCounter(coefficient, {x, 0.9 * CH});
        counter->alpha = 0.5;
        co_await scope.tween(counter, {.y = 0.85 * CH, .alpha = 1}, COUNTER_TIME);
        step("onLeafTouchEventListener0_transition1");
        co_await scope.tween(counter, {.y = 0.95 * CH, .alpha = 0}, COUNTER_TIME);
        step("onLeafTouchEventListener0_transition2");
    }

    std::array<std::vector<stage::NodePtr>, ROWS> leaves_;  // from the top row
    stage::SpritePtr frog_;
    // Matches the frog's start: 0.14 + 3 * 0.15 = 0.59 of the width.
    int column_ = 3;
    int row_ = ROWS;
};

/// A flashlight shows whose eyes glow in the dark.
class EyesGame : public SuperBonusScene {
public:
    explicit EyesGame(App& theApp)
        : SuperBonusScene(theApp, {.component = "FAIRY_FROG_BONUS_GAME_2",
                                   .touchHandler = "eyesTouchListener",
                                   .background = SUPER_BONUS_BACKGROUND,
                                   .sounds = {WIN_SOUND, LOSE_SOUND}}) {}

private:
    struct Side {
        std::string_view name;
        Point eyes;
        Point beam;     ///< from the flashlight
        Point counter;  ///< from the eyes
    };
    // The order is that of the pickables, as reveal looks a side up by id - 1. The names also
    // serve as sequence names and as part of the light's frame name.
    static constexpr std::array<Side, 2> SIDES{
        {{"left", onScreen(0.29, 0.76), onScreen(-0.23, -0.21), onScreen(-0.03, -0.32)},
         {"right", onScreen(0.7, 0.75), onScreen(0.235, -0.21), onScreen(0.012, -0.32)}}};

    static constexpr auto WIN_SOUND = "fairy_win_sb.aac";
    static constexpr auto LOSE_SOUND = "fairy_lose_sb.aac";
    static constexpr Millis TURN_TIME = 300ms;
    static constexpr Millis COUNTER_TIME = 6000ms;

    void build() override {
        flashlight_ = view->addSprite({once("left", {"sbonus_f", "sbonus_f_left"}, TURN_TIME),
                                       once("right", {"sbonus_f", "sbonus_f_right"}, TURN_TIME)},
                                      onScreen(0.5, 0.89));
        flashlight_->setScale(0.85);
        for (const Side& side : SIDES) addPickable(show("sbonus_eyes_1", side.eyes));
    }

    stage::Task reveal(Choice eyes) override {
        const Side& side = SIDES[eyes.id - 1];
        const Pick pick = take();
        play(flashlight_, side.name);
        co_await after(TURN_TIME, "eyesTouchListener_timer1");

        eyes.node->alpha = 0;
        sounds().play(pick.won() ? WIN_SOUND : LOSE_SOUND);
        show(fmt::format("sbonus_light_{}_0{}", side.name, pick.won() ? 2 : 1),
             flashlight_->position() + side.beam);
        // The light was added after the flashlight and would otherwise lie over it.
        flashlight_->toFront();
        co_await floatAway(showCounter(pick.coefficient, eyes.at() + side.counter), COUNTER_TIME);
        step("eyesTouchListener_transition1");
        comeBackToSlotMachine();
    }

    stage::SpritePtr flashlight_;
};

}  // namespace

void addFairyFrog(App& app) {
    addPair<PondGame, EyesGame>(app, "fairy_frog");
}

}  // namespace slots::bonus
