/*
 * Runs five barrels under a drifting imp, then a pick between two cauldrons. begin starts the
 * imp's two endless loops, which go on beside the picks. BarrelGame::reveal opens the barrel,
 * takes the pick and either shows the loss and returns to the slot machine, or shows a prize,
 * allows another pick and leads a completed round to the super bonus. CauldronGame sets up
 * CoveredSuperBonus and replaces how the picture and its counter appear.
 */
#include "base/random.hpp"
#include "scenes/bonus_games/covered_super_bonus.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

using stage::Easing;

constexpr int BARRELS = 5;
// Picked by prizeBand in this order. The loss picture, bonus05, is kept out of the table.
constexpr Prizes PRIZES{"bonus01", "bonus02", "bonus03", "bonus04"};
constexpr auto OPEN_SOUND = "imp_bonus_open.wav";
constexpr auto LOSE_SOUND = "imp_bonus_lose.aac";

constexpr Millis BOB_TIME = 500ms;
constexpr Millis FLIGHT_TIME = 1000ms;
constexpr Millis OPEN_TIME = 500ms;
constexpr Millis COUNTER_TIME = 3000ms;
constexpr Millis LOSE_DELAY = 3700ms;
constexpr Millis SUPER_BONUS_DELAY = 3500ms;

/// Five barrels under a floating imp.
class BarrelGame : public PickScene {
public:
    explicit BarrelGame(App& theApp)
        : PickScene(theApp, {.component = "LUCKY_IMP_BONUS_GAME_1",
                             .touchHandler = "onBarrelTouch",
                             .printsTouches = true,
                             .sounds = {OPEN_SOUND, LOSE_SOUND}}) {}

private:
    void build() override {
        for (int barrel = 0; barrel < BARRELS; ++barrel)
            addPickable(show("bochka", onScreen(0.19 + 0.13 * barrel, 0.76)));
        imp_ = show("imp_bonus01", onScreen(0.7, 0.32));
    }

    void begin() override {
        // One loop changes just y and the other just x, so both can move the imp at once. Neither
        // returns, so they are run and not awaited.
        scope.run(animateImpUpDown());
        scope.run(animateImpLeftRight());
    }

    stage::Task animateImpUpDown() {
        // The target is taken from where the last tween ended, so 10 down and 10 up bring the imp
        // back to its height.
        for (double drop = 10;; drop = -drop) {
            step("animateImpUpDown");
            co_await scope.tween(imp_, {.y = imp_->y + drop}, BOB_TIME, {Easing::inOutQuad});
            step("animateImpUpDown_timer1");
        }
    }

    stage::Task animateImpLeftRight() {
        while (true) {
            step("animateImpLeftRight");
            // The imp rests for 2 to 6 seconds, then gets a new place in the middle 70 per cent of
            // the width.
            co_await after(Millis(app.random.between(2000, 6000)), "animateImpLeftRight_timer1");
            const double x = app.random.between(static_cast<int>(0.15 * CW), static_cast<int>(0.85 * CW));
            // The time is fixed, so a longer flight is a faster one.
            co_await scope.tween(imp_, {.x = x}, FLIGHT_TIME, {Easing::inOutQuad});
            step("animateImpLeftRight_transition1");
        }
    }

    stage::Task reveal(Choice barrel) override {
        open(barrel);
        const Pick pick = take();
        if (pick.lost()) {
            step("displayLooseAnimation");
            show("bonus05", barrel.at());
            step("playLoseSound");
            sounds().play(LOSE_SOUND);
            co_await after(LOSE_DELAY, "onBarrelTouch_timer1");
            comeBackToSlotMachine();
            co_return;
        }
        step("showWinSymbol");
        show(PRIZES[prizeBand(pick.coefficient)], barrel.at());
        // The prize was added over the barrel. Putting the barrel back in front lets the prize
        // show through as the barrel fades for 500 ms.
        barrel.node->toFront();
        stepAfter(floatAway(showCounter(pick.coefficient, barrel.at() - onScreen(0, 0.18)), COUNTER_TIME),
                  "onBarrelTouch_transition1");
        allowNextPick();
        if (round().completed()) {
            co_await after(SUPER_BONUS_DELAY, "onBarrelTouch_timer2");
            gotoSuperBonus();
        }
    }

    // Starts the fade and returns at once, so reveal goes on while the barrel is still visible.
    void open(const Choice& barrel) {
        step("openBarrel");
        stepAfter(scope.tween(barrel.node, {.alpha = 0}, OPEN_TIME), "openBarrel_transition1");
        step("playOpenBarrelSound");
        sounds().play(OPEN_SOUND);
        print("BONUS_GAME_1: Clicked on barrel = {}", barrel.id);
    }

    stage::ImagePtr imp_;
};

/// A cat or a man rises out of the picked cauldron.
class CauldronGame : public CoveredSuperBonus {
public:
    explicit CauldronGame(App& theApp)
        : CoveredSuperBonus(theApp,
                            {.component = "LUCKY_IMP_BONUS_GAME_2", .touchHandler = "onCopperTouchListener"},
                            {.covers = {{{"kotel1", onScreen(0.35, 0.7)}, {"kotel2", onScreen(0.65, 0.7)}}},
                             .revealStep = "displaySymbolBehindCopper",
                             .win = {.frame = "superbonus_cat",
                                     .sound = "imp_sbonus_win.aac",
                                     .soundTimes = {500ms},
                                     .soundStep = "playWinSound",
                                     .stay = 4200ms},
                             .loss = {.frame = "superbonus_man",
                                      .sound = "imp_sbonus_lose.aac",
                                      .soundTimes = {500ms},
                                      .soundStep = "playLoseSound",
                                      .stay = 4200ms},
                             .counterLift = 0.05 * CH}) {}

private:
    // The cauldron stays as it is, and the picture climbs out by 0.243 of the height, fast at
    // first and then slower.
    stage::Handle uncover(const Choice& /*cauldron*/, const stage::NodePtr& picture) override {
        return scope.tween(picture, {.y = picture->y - 0.243 * CH}, UNCOVER_TIME, {Easing::outQuad});
    }
    // Takes as long as the picture's rise.
    void moveCounter(const stage::NodePtr& counter) override { fadeIn(counter, UNCOVER_TIME); }
};

}  // namespace

void addLuckyImp(App& app) {
    addPair<BarrelGame, CauldronGame>(app, "lucky_imp");
}

}  // namespace slots::bonus
