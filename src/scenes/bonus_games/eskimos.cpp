/*
 * Runs two scenes registered as a pair: four holes to fish in, then a choice between two idols. In
 * the first, reveal() slides the fisherman to the hole and takes the pick, then landCatch() shows
 * a catch and goes on to the next pick or the second scene, or meetBear() ends the game. In the
 * second, a single reveal() plays a dance whose sequence already depends on the pick, gives the
 * answer shortly before the dance ends and returns to the slot machine.
 */
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/pick_scene.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

/// A fisherman tries four holes in the ice.
class FishingGame : public PickScene {
public:
    explicit FishingGame(App& theApp)
        : PickScene(theApp, {.component = "ESKIMOS_BONUS_GAME_1",
                             .touchHandler = "onIceHoleTouch",
                             .sounds = {OPEN_SOUND, LOSE_SOUND}}) {}

private:
    static constexpr int HOLES = 4;
    static constexpr auto OPEN_SOUND = "es_bonus_open.aac";
    static constexpr auto LOSE_SOUND = "es_bonus_lose.aac";
    static constexpr Millis SLIDE_TIME = 70ms;
    static constexpr Millis FISHING_TIME = 1200ms;
    static constexpr Millis BITE_DELAY = 660ms;
    static constexpr Millis CATCH_DELAY = 1140ms;
    static constexpr Millis COUNTER_TIME = 6000ms;
    static constexpr Millis NEXT_PICK_DELAY = 300ms;
    static constexpr Millis SUPER_BONUS_DELAY = 3500ms;
    static constexpr Millis LOSE_DELAY = 4000ms;

    void build() override {
        // The holes lie at 0.185, 0.395, 0.605 and 0.815 of the width.
        for (int hole = 0; hole < HOLES; ++hole)
            addPickable(show("prorub", onScreen(0.185 + 0.21 * hole, 0.87)));
        eskimo_ =
            view->addSprite({still("normal", "eskimosik_bonus_1"), fishing("movingWin", "eskimosik_bonus_11"),
                             fishing("movingLose", "eskimosik_bonus_12")},
                            onScreen(0.5, 0.57));
    }

    // Both outcomes share the first nine frames and differ only in the last one, so the result
    // stays hidden until the end of the movement.
    stage::Sequence fishing(std::string name, std::string lastFrame) const {
        std::vector<std::string> frames = numbered("eskimosik_bonus_{}", 1, 9);
        frames.push_back(std::move(lastFrame));
        return once(std::move(name), frames, FISHING_TIME);
    }

    stage::Task reveal(Choice hole) override {
        eskimo_->setSequence("normal");
        // The previous catch stays on view until the next touch. The pointer is still null at the
        // first pick, hence the test.
        if (catch_) catch_->removeSelf();
        step("checkIceHole");
        co_await stepAfter(scope.tween(eskimo_, {.x = hole.at().x}, SLIDE_TIME), "checkIceHole_transition1");
        // Not awaited, so the sound comes 660 ms into the fishing movement that starts right
        // below.
        after(BITE_DELAY, "checkIceHole_timer1").then([this] {
            step("playOpenIceHoleSound");
            sounds().play(OPEN_SOUND);
        });
        const Pick pick = take();
        // Only the chosen coroutine is created. It takes the hole's position by value, so it can
        // go on after this one has finished.
        scope.run(pick.won() ? landCatch(hole.at(), pick.coefficient) : meetBear(hole.at()));
    }

    stage::Task landCatch(Point hole, int coefficient) {
        play(eskimo_, "movingWin");
        // The catch appears 60 ms before the 1200 ms movement is over.
        co_await after(CATCH_DELAY, "checkIceHole_timer2");
        showCatch(hole, coefficient);
        // The counter floats for 6000 ms without being awaited, so the next pick can be allowed
        // after only 300 ms.
        stepAfter(floatAway(showCounter(coefficient, hole - onScreen(0, 0.56)), COUNTER_TIME),
                  "checkIceHole_transition2");
        // The next pick is allowed only while the round is still open; a completed round waits
        // longer and changes the scene instead.
        if (round().completed()) {
            co_await after(SUPER_BONUS_DELAY, "checkIceHole_timer3");
            gotoSuperBonus();
        } else {
            co_await after(NEXT_PICK_DELAY, "checkIceHole_timer4");
            allowNextPick();
        }
    }

    void showCatch(Point hole, int coefficient) {
        const std::array catches{endless("normal", numbered("b_smallfish_{}", 1, 2), 400ms),
                                 endless("normal", numbered("b_bigfish_{}", 1, 2), 400ms),
                                 endless("normal", numbered("b_kalmar_{}", 1, 2), 1000ms),
                                 still("normal", "b_rusalka")};
        // The band is used directly as an index, so prizeBand() has to stay within 0 to 3. Adding
        // or removing a catch means changing both together.
        const std::size_t band = prizeBand(coefficient);
        // The last entry is a still picture with an offset of its own. With four catches that is
        // band 3.
        const bool mermaid = band == catches.size() - 1;
        catch_ =
            view->addSprite({catches[band]}, hole + (mermaid ? onScreen(0.08, -0.2) : onScreen(0.1, -0.27)));
        catch_->play();
    }

    stage::Task meetBear(Point hole) {
        play(eskimo_, "movingLose");
        // Unlike a catch, the bear waits for the full movement, so the last frame is seen before
        // the sound and the picture.
        co_await after(FISHING_TIME, "checkIceHole_timer5");
        step("playLoseSound");
        sounds().play(LOSE_SOUND);
        show("b_medved", hole - onScreen(0, 0.11))->setScale(0.5);
        co_await scope.wait(LOSE_DELAY);
        comeBackToSlotMachine();
    }

    stage::SpritePtr eskimo_;
    // The catch now on view, replaced by each win and removed at the start of the next reveal().
    stage::SpritePtr catch_;
};

/// A shaman dances to the chosen idol, which answers with gold or lightning.
class IdolGame : public SuperBonusScene {
public:
    explicit IdolGame(App& theApp)
        : SuperBonusScene(theApp, {.component = "ESKIMOS_BONUS_GAME_2",
                                   .touchHandler = "onTotemTouchListener",
                                   .background = SUPER_BONUS_BACKGROUND,
                                   .sounds = {WIN_SOUND, LOSE_SOUND}}) {}

private:
    static constexpr auto WIN_SOUND = "es_sbonus_win.aac";
    static constexpr auto LOSE_SOUND = "es_sbonus_lose.aac";
    static constexpr double IDOL_SCALE = 0.8;
    static constexpr Millis DANCE_TIME = 1700ms;
    static constexpr Millis ANSWER_DELAY = 1530ms;
    static constexpr Millis GOLD_FADE = 500ms;
    static constexpr Millis COUNTER_FADE = 1500ms;
    static constexpr Millis COUNTER_RISE = 8000ms;
    static constexpr Millis WIN_DELAY = 5000ms;
    static constexpr Millis LOSE_DELAY = 4000ms;

    void build() override {
        // The braces are evaluated from left to right, so the left idol is created and registered
        // first.
        for (const stage::ImagePtr& idol :
             {show("sb_left_idol", onScreen(0.14, 0.6)), show("sb_right_idol", onScreen(0.86, 0.6))}) {
            idol->setScale(IDOL_SCALE);
            addPickable(idol);
        }
        constexpr auto POSE = "sb_shaman_super-bonus_{}";
        // The losing dance has one more frame than the winning one but the same length, so one
        // ANSWER_DELAY serves both.
        shaman_ = view->addSprite(
            {still("normal", "sb_shaman_super-bonus_1"), once("win", numbered(POSE, 1, 10), DANCE_TIME),
             once("lose", numbered(POSE, 1, 11), DANCE_TIME)},
            onScreen(0.5, 0.72));
        shaman_->setScale(0.9);
    }

    stage::Task reveal(Choice idol) override {
        lightEyes(idol.at());
        step("eskimosDanceStart");
        const Pick pick = take();
        play(shaman_, pick.won() ? "win" : "lose");
        // The answer comes 170 ms before the 1700 ms dance ends. The two outcomes wait equally
        // long and differ only in the step name.
        co_await after(ANSWER_DELAY, pick.won() ? "eskimosDanceStart_timer1" : "eskimosDanceStart_timer2");
        if (pick.won())
            rainGold(pick.coefficient);
        else
            show("sb_flash_2", onScreen(0.5, 0.31));
        sounds().play(pick.won() ? WIN_SOUND : LOSE_SOUND);
        // Counted from the answer, not from the touch, so a win returns after about 1530 + 5000 =
        // 6530 ms.
        co_await scope.wait(pick.won() ? WIN_DELAY : LOSE_DELAY);
        comeBackToSlotMachine();
    }

    void lightEyes(Point idol) {
        const stage::SpritePtr eyes =
            view->addSprite({once("normal", numbered("sb_glaza_{}", 1, 2), 200ms)}, idol - onScreen(0, 0.2));
        // The eyes are scaled separately in each direction: their height follows the idol's scale,
        // while their width is slightly less.
        eyes->xScale = 0.75;
        eyes->yScale = IDOL_SCALE;
        eyes->play();
    }

    void rainGold(int coefficient) {
        fadeIn(show("sb_gold", onScreen(0.5, 0.27)), GOLD_FADE);
        const CounterPtr counter = showCounter(coefficient, shaman_->position() - onScreen(0.17, 0.2));
        fadeIn(counter, COUNTER_FADE);
        // The target is an absolute position above the top edge, so the counter leaves the screen.
        // It becomes fully visible after 1500 ms, and the return is asked for at 5000 ms, before
        // the 8000 ms rise is complete.
        scope.tween(counter, {.y = -0.1 * CH}, COUNTER_RISE);
    }

    stage::SpritePtr shaman_;
};

}  // namespace

void addEskimos(App& app) {
    addPair<FishingGame, IdolGame>(app, "eskimos");
}

}  // namespace slots::bonus
