/*
 * Runs a game of five hives, followed by a bear who dips into a honey pot. HiveGame::reveal moves
 * the bear to the touched hive, lets the punch land, opens the hive and then takes the pick. feast
 * and getStung carry on from that moment with timers of their own: one allows the next pick and
 * leads a completed round to the super bonus, the other goes back to the slot machine. PotGame
 * takes a single pick, and the touched side just sets which way the bear and the bee face.
 */
#include "base/random.hpp"
#include "content/build_constants.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/pick_scene.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

constexpr auto BOUNCE = stage::LoopDirection::bounce;

/// A bear punches hives open, for honey or a swarm.
class HiveGame : public PickScene {
public:
    explicit HiveGame(App& theApp)
        : PickScene(theApp, {.component = "HONEY_BONUS_GAME_1",
                             .touchHandler = "onChestTouch",
                             .sounds = {OPEN_SOUND, LOSE_SOUND}}) {}

private:
    static constexpr int HIVES = 5;
    static constexpr auto OPEN_SOUND = "honey_bonus_open.wav";
    static constexpr auto LOSE_SOUND = "honey_bonus_lose.aac";
    // The random number from 1 to 6 chooses an entry and names the sequence: 5 gives normal5 at
    // 400 ms.
    static constexpr std::array<Millis, 6> BUZZ_TIMES{500ms, 550ms, 600ms, 650ms, 400ms, 450ms};
    static constexpr Millis PUNCH_TIME = 1200ms;
    // Five of the seven punch frames, about 857 ms. With OPEN_TIME the hive stands open at about
    // 1007 ms, and a sting 200 ms later starts just after the 1200 ms punch has ended.
    static constexpr Millis BLOW_DELAY = PUNCH_TIME * 5 / 7;
    static constexpr Millis OPEN_TIME = 150ms;
    // These count from the moment the hive is open.
    static constexpr Millis STING_DELAY = 200ms;
    static constexpr Millis LOSE_DELAY = 4200ms;
    static constexpr Millis COUNTER_DELAY = 50ms;
    static constexpr Millis FEAST_DELAY = 400ms;
    static constexpr Millis SUPER_BONUS_DELAY = 3500ms;

    static constexpr Millis FEAST_TIME = 800ms;
    static constexpr Millis COUNTER_TIME = 3000ms;

    void build() override {
        for (int hive = 0; hive < HIVES; ++hive) {
            // Each hive buzzes at its own pace.
            const int buzz = app.random.between(1, static_cast<int>(BUZZ_TIMES.size()));
            hives_.push_back(
                view->addSprite({endless(fmt::format("normal{}", buzz), numbered("uley_{}", 1, 3),
                                         BUZZ_TIMES.at(static_cast<std::size_t>(buzz - 1)), BOUNCE),
                                 once("open", numbered("uley_{}", 4, 5), OPEN_TIME), still("win", "uley_6"),
                                 endless("lose", numbered("uley_{}", 7, 9), 200ms, BOUNCE)},
                                onScreen(0.26 + 0.163 * hive, 0.6)));
            addPickable(hives_.back());
        }
        // The three moves share one run of picture numbers: 1 to 7, 8 to 13 and 14 to 16. The
        // resting bear is a separate picture.
        constexpr auto POSE = "medved_bonus_2_{}";
        bear_ = view->addSprite(
            {still("normal", "medved_bonus_1"), once("punch", numbered(POSE, 1, 7), PUNCH_TIME),
             once("win", numbered(POSE, 8, 13), FEAST_TIME), once("lose", numbered(POSE, 14, 16), 400ms)},
            onScreen(0.09, 0.65));
        // Added last, so the bushes lie over the hives and the bear.
        show("bonus_kusty", onScreen(0.5, 1))->anchorY = 1;
    }

    void begin() override {
        // No sequence is named, as the buzzing one is called differently from hive to hive.
        for (const stage::SpritePtr& hive : hives_) hive->play();
    }

    // The bear stands 0.14 of the width left of the hive. The pick is taken late, so the punch,
    // the sound and the opening are the same whatever the result.
    stage::Task reveal(Choice hive) override {
        step("bearPunch");
        bear_->setPosition(hive.at() + onScreen(-0.14, 0.05));
        play(bear_, "punch");
        co_await after(BLOW_DELAY, "bearPunch_timer1");
        step("playOpenChestSound");
        sounds().play(OPEN_SOUND);
        step("bearPunchEnded");
        play(hive.sprite(), "open");
        co_await after(OPEN_TIME, "bearPunchEnded_timer1");

        step("chestOpenEnded");
        const Pick pick = take();
        play(hive.sprite(), pick.won() ? "win" : "lose");
        scope.run(pick.won() ? feast(hive.at(), pick.coefficient) : getStung());
    }

    // Times count from the open hive: the counter at 50 ms, eating from 400 to 1200, then the next
    // pick, and the super bonus at 3500 in a completed round. That last timer starts before the
    // first wait; started at the end, it would fire 1200 ms later.
    stage::Task feast(Point hive, int coefficient) {
        if (round().completed())
            after(SUPER_BONUS_DELAY, "chestOpenEnded_timer6").then([this] { gotoSuperBonus(); });
        after(COUNTER_DELAY, "chestOpenEnded_timer5").then([this, hive, coefficient] {
            stepAfter(floatAway(showCounter(coefficient, hive - onScreen(0.01, 0.2)), COUNTER_TIME),
                      "chestOpenEnded_transiton1");
        });
        co_await after(FEAST_DELAY, "chestOpenEnded_timer3");
        play(bear_, "win");
        co_await after(FEAST_TIME, "chestOpenEnded_timer4");
        allowNextPick();
    }

    stage::Task getStung() {
        after(LOSE_DELAY, "chestOpenEnded_timer2").then([this] { comeBackToSlotMachine(); });
        co_await after(STING_DELAY, "chestOpenEnded_timer1");
        step("playLoseSound");
        sounds().play(LOSE_SOUND);
        play(bear_, "lose");
    }

    std::vector<stage::SpritePtr> hives_;
    stage::SpritePtr bear_;
};

/// The bear dips a paw into the pot on the side where he is touched. The side never changes the result.
class PotGame : public SuperBonusScene {
public:
    explicit PotGame(App& theApp)
        : SuperBonusScene(theApp, {.component = "HONEY_BONUS_GAME_2",
                                   .touchHandler = "onBearTouch",
                                   .sheet = "sbonus",
                                   .background = SUPER_BONUS_BACKGROUND,
                                   .sounds = {WIN_SOUND, LOSE_SOUND}}) {}

private:
    static constexpr auto WIN_SOUND = "honey_sb_win.aac";
    static constexpr auto LOSE_SOUND = "honey_sb_lose.aac";
    static constexpr Millis DIP_TIME = 800ms;
    static constexpr Millis BEE_DELAY = 200ms;
    static constexpr Millis BEE_FLIGHT = 500ms;
    static constexpr Millis COUNTER_FADE = 1000ms;
    static constexpr Millis COUNTER_RISE = 6000ms;
    static constexpr Millis RETURN_DELAY = 1000ms;

    /// Pose 0 is the bear at rest.
    static std::vector<std::string> poses(std::initializer_list<int> numbers) {
        std::vector<std::string> frames;
        for (const int number : numbers)
            frames.push_back(number == 0 ? "medved_superbonus"
                                         : fmt::format("medved_superbonus_left_ruka_{}", number));
        return frames;
    }

    void build() override {
        addPickable(view->addSprite(
            {once("win", poses({0, 1, 3, 4, 8, 9, 10}), DIP_TIME), once("lose", poses({0, 13, 14}), DIP_TIME),
             endless("lose2", poses({20, 21, 20, 22}), 800ms)},
            onScreen(0.5, 0.69)));
    }

    stage::Task reveal(Choice choice) override {
        const stage::SpritePtr bear = choice.sprite();
        // On a rotated screen the touch is mirrored across the width, so 0.3 counts as 0.7 before
        // it is compared with the bear.
        const double touchX = app.constants.isRotated ? CW - choice.touch.x : choice.touch.x;
        // A touch exactly on the bear's x counts as right. The same -1 or 1 later flips the
        // pictures and mirrors the bee's path.
        const double side = touchX < bear->x ? -1 : 1;
        const Pick pick = take();
        bear->xScale = side;
        play(bear, pick.won() ? "win" : "lose");
        sounds().play(pick.won() ? WIN_SOUND : LOSE_SOUND);
        // The bee's 200 ms delay and 500 ms flight fit inside the 800 ms dip.
        if (!pick.won()) after(BEE_DELAY, "onBearTouch_timer1").then([this, side] { releaseBee(side); });

        co_await after(DIP_TIME, "onBearTouch_timer2");
        if (!pick.won()) play(bear, "lose2");
        step("displayResults");
        // The counter climbs from 0.4 of the height to -0.1, past the top edge, and the return
        // waits for it and a second more.
        const CounterPtr counter = showCounter(pick.coefficient, onScreen(0.5, 0.4));
        fadeIn(counter, COUNTER_FADE);
        co_await stepAfter(scope.tween(counter, {.y = -0.1 * CH}, COUNTER_RISE),
                           "displayResults_transition1");
        comeBackToSlotMachine(RETURN_DELAY);
    }

    // With side 1 the bee flies from 0.68 to 0.74 of the width, with side -1 from 0.32 to 0.26.
    void releaseBee(double side) {
        const double reach = 0.2 * side;
        const stage::SpritePtr bee =
            view->addSprite({endless("normal", numbered("zlaya_pchela_{}", 1, 3), 200ms, BOUNCE)},
                            onScreen(0.5 + 0.9 * reach, 0.57));
        bee->name = "angryBee";
        bee->xScale = side;
        bee->play();
        const Point to = onScreen(0.5 + 1.2 * reach, 0.5);
        stepAfter(scope.tween(bee, {.x = to.x, .y = to.y}, BEE_FLIGHT, {.easing = stage::Easing::inOutQuad}),
                  "onBearTouch_transition1");
    }
};

}  // namespace

void addHoney(App& app) {
    addPair<HiveGame, PotGame>(app, "honey");
}

}  // namespace slots::bonus
