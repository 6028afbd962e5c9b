/*
 * Plays a prison escape in two parts: a first game of five stones and a second with two barrels.
 * Each game lays out its objects in build() and handles one pick in reveal(), where take()
 * supplies the result whichever object was touched. A win among the stones lowers the heap and
 * frees the input for another pick; clearing them all leads to the barrels, and a loss ends the
 * game. The barrels allow a single pick, after which the player returns to the slot machine either
 * way.
 */
#include <algorithm>

#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/pick_scene.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

// Makes a stone react as soon as the finger goes down, not on its release.
constexpr bool onTouchDown(stage::TouchPhase phase) {
    return phase == stage::TouchPhase::began;
}

/// A prisoner breaks stones to clear a breach in the wall, unless they come down on him.
class StonesGame : public PickScene {
public:
    explicit StonesGame(App& theApp)
        : PickScene(theApp, {.component = "REDEMPTION_BONUS_GAME_1",
                             .touchHandler = "onStoneClick",
                             .picksOn = onTouchDown,
                             .sounds = {OPEN_SOUND, LOSE_SOUND}}) {}

private:
    static constexpr auto OPEN_SOUND = "shaw_bonus_open.aac";
    static constexpr auto LOSE_SOUND = "shaw_bonus_lose.aac";

    static constexpr int STONES = 5;
    static constexpr int HEAP_FRAMES = 4;
    // Serves as both the length of the swing and the wait before the result, so the stone breaks
    // as the swing ends; keep the two equal.
    static constexpr Millis SWING_TIME = 1000ms;
    static constexpr Millis CRUMBLE_TIME = 200ms;
    static constexpr Millis COUNTER_TIME = 4000ms;
    static constexpr Millis REST_TIME = 1000ms;
    static constexpr Millis LOSE_DELAY = 1800ms;
    static constexpr Millis SUPER_BONUS_DELAY = 3500ms;

    void build() override {
        for (int stone = 0; stone < STONES; ++stone)
            addPickable(show("kamen", onScreen(0.22 + 0.13 * stone, 0.75)));
        heap_ = view->addSprite({once("normal", numbered("kamni_{}", 1, HEAP_FRAMES), 1ms)},
                                onScreen(0.45, 0.35));
        prisoner_ = view->addSprite(
            {once("normal", numbered("bonus_zakl_02_{}", 1, 3), SWING_TIME, stage::LoopDirection::bounce),
             still("dazed", "bonus_zakl_dazed")},
            onScreen(0.25, 0.72));
    }

    // Handles one stone: the prisoner moves to it and swings, and only then is the result taken. A
    // loss returns early, so input stays off until the scene is left.
    stage::Task reveal(Choice stone) override {
        prisoner_->x = stone.at().x;
        play(prisoner_, "normal");
        co_await after(SWING_TIME, "onStoneClick_timer1");

        sounds().play(OPEN_SOUND);
        stepAfter(scope.tween(stone.node, {.alpha = 0}, CRUMBLE_TIME), "onStoneClick_transition1");
        const Pick pick = take();
        if (pick.lost()) {
            buryPrisoner();
            co_await after(LOSE_DELAY, "onStoneClick_timer2");
            comeBackToSlotMachine();
            co_return;
        }
        lowerHeap();
        floatAway(showCounter(pick.coefficient, stone.at() + onScreen(0.01, -0.27)), COUNTER_TIME);
        // Not awaited: the next stone can be picked after a second, while this counter is still
        // floating. On a completed round allowNextPick leaves input off, and the longer wait below
        // leads on to the barrels.
        after(REST_TIME, "onStoneClick_timer3").then([this] { allowNextPick(); });
        if (round().completed()) {
            co_await after(SUPER_BONUS_DELAY, "onStoneClick_timer4");
            gotoSuperBonus();
        }
    }

    void buryPrisoner() {
        prisoner_->setSequence("dazed");
        show("kamni_1", prisoner_->position())->setSize(fromArt(1000, 700));
        sounds().play(LOSE_SOUND);
    }

    // Shows one frame further for each win, the latest included: one win gives frame 2, three give
    // frame 4. The fourth would give 5 and is held at 4, and the fifth removes the heap.
    void lowerHeap() {
        const int wins = static_cast<int>(round().arrayOfCoefficients().size());
        if (wins == STONES)
            heap_->removeSelf();
        else
            heap_->setFrameNumber(std::min(wins + 1, HEAP_FRAMES));
    }

    stage::SpritePtr heap_;
    stage::SpritePtr prisoner_;
};

/// One barrel carries the prisoner to freedom, the other is full of gunpowder.
class BarrelsGame : public SuperBonusScene {
public:
    explicit BarrelsGame(App& theApp)
        : SuperBonusScene(theApp, {.component = "REDEMPTION_BONUS_GAME_2",
                                   .touchHandler = "onCanClick",
                                   .background = SUPER_BONUS_BACKGROUND,
                                   .sounds = {WIN_SOUND, LOSE_SOUND}}) {}

private:
    static constexpr auto WIN_SOUND = "shaw_sb_win.aac";
    static constexpr auto LOSE_SOUND = "shaw_sb_lose.aac";

    static constexpr Millis RIDE_TIME = 2000ms;
    static constexpr Millis COUNTER_TIME = 6000ms;
    static constexpr Millis WIN_DELAY = 7000ms;
    static constexpr Millis LOSE_DELAY = 4000ms;

    void build() override {
        for (const double x : {0.35, 0.65}) addPickable(show("bochka", onScreen(x, 0.65)));
        prisoner_ = show("super-bonus_zakl_02", onScreen(0.95, 0.65));
    }

    // The waiting prisoner disappears first, because both outcomes bring their own picture.
    stage::Task reveal(Choice barrel) override {
        prisoner_->removeSelf();
        const Pick pick = take();
        if (pick.won()) {
            sailAway(barrel, pick.coefficient);
            co_await after(WIN_DELAY, "onCanClick_timer1");
        } else {
            explode(barrel);
            co_await after(LOSE_DELAY, "onCanClick_timer3");
        }
        comeBackToSlotMachine();
    }

    void sailAway(const Choice& barrel, int coefficient) {
        sounds().play(WIN_SOUND);
        // The barrel is only hidden, since the rider and the counter are still placed by its
        // position.
        barrel.node->isVisible = false;
        const stage::SpritePtr rider =
            view->addSprite({once("normal", numbered("zakl_na_bochke_{}", 1, 4), RIDE_TIME)},
                            barrel.at() - onScreen(0, 0.08));
        rider->setScale(0.95);
        rider->play();
        // The counter floats for 6000 ms, within the 7000 ms that reveal waits after a win.
        stepAfter(floatAway(showCounter(coefficient, barrel.at() - onScreen(0, 0.4)), COUNTER_TIME),
                  "onCanClick_transition1");
    }

    void explode(const Choice& barrel) {
        sounds().play(LOSE_SOUND);
        show("vzryv", barrel.at());
        // A loss shows a counter too, with the value 0.
        stepAfter(floatAway(showCounter(0, barrel.at() - onScreen(0, 0.27)), COUNTER_TIME),
                  "onCanClick_timer2");
    }

    stage::NodePtr prisoner_;
};

}  // namespace

void addRedemption(App& app) {
    addPair<StonesGame, BarrelsGame>(app, "redemption");
}

}  // namespace slots::bonus
