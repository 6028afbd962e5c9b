/*
 * Runs five stove doors and then two bushes. StoveGame::reveal opens the door, takes the pick and
 * shows a dish or smoke: a dish allows another pick and, in a completed round, leads to the super
 * bonus, while smoke ends the game after a delay. BushGame adds no methods and just hands
 * CoveredSuperBonus its pictures, sounds and times.
 */
#include "scenes/bonus_games/covered_super_bonus.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

constexpr int DOORS = 5;
// Indexed by prizeBand, so the order of the pictures is the order of the bands.
constexpr Prizes DISHES{"bonus_(fish)_01", "bonus_(kurochka)_01", "bonus_(sup)_01", "bonus_(pirog)_01"};
constexpr auto OPEN_SOUND = "kolobok_b_open.wav";
constexpr auto LOSE_SOUND = "kolobok_b_lose.wav";

constexpr Millis COUNTER_TIME = 3000ms;
constexpr Millis LOSE_DELAY = 1800ms;
constexpr Millis EMPTY_HANDED_DELAY = 3600ms;
constexpr Millis SUPER_BONUS_DELAY = 3500ms;

/// Five stove doors hide a dish or smoke.
class StoveGame : public PickScene {
public:
    explicit StoveGame(App& theApp)
        : PickScene(theApp, {.component = "KOLOBOK_BONUS_GAME_1",
                             .touchHandler = "onDoorTouch",
                             .printsTouches = true,
                             .sounds = {OPEN_SOUND, LOSE_SOUND}}) {}

private:
    void build() override {
        constexpr auto BOUNCE = stage::LoopDirection::bounce;
        for (int door = 0; door < DOORS; ++door)
            addPickable(show("bonus_pechka(close)_01", onScreen(0.12 + 0.19 * door, 0.46)));

        // Ten frames in 2000 ms, eight of them cat1, so the cat keeps still for about 1600 ms of a
        // pass and then stirs. It is started here because no member keeps the sprite for later.
        std::vector<std::string> dozing(8, "cat1");
        dozing.insert(dozing.end(), {"cat2", "cat3"});
        view->addSprite({endless("normal", dozing, 2000ms, BOUNCE)}, onScreen(0.14, 0.83))->play();
        grandmother_ =
            view->addSprite({still("normal", "gmn"), endless("happy", numbered("gmh{}", 1, 3), 750ms, BOUNCE),
                             endless("sad", numbered("gms{}", 1, 3), 750ms, BOUNCE)},
                            onScreen(0.88, 0.78));
    }

    stage::Task reveal(Choice door) override {
        open(door);
        const Pick pick = take();
        if (pick.lost()) {
            showSmoke(door);
            // With an empty list of coefficients the loss stays on screen twice as long, 3600 ms
            // instead of 1800.
            co_await scope.wait(round().arrayOfCoefficients().empty() ? EMPTY_HANDED_DELAY : LOSE_DELAY);
            comeBackToSlotMachine();
            co_return;
        }
        showDish(door, pick.coefficient);
        // The next pick is allowed while the counter is still floating, as showDish does not wait
        // for it.
        allowNextPick();
        if (round().completed()) {
            play(grandmother_, "happy");
            co_await after(SUPER_BONUS_DELAY, "onDoorTouch_timer1");
            gotoSuperBonus();
        }
    }

    // The open door is laid over the closed one, which stays in place. The dish or smoke has to be
    // added after it to be seen on top.
    void open(const Choice& door) {
        step("openDoor");
        show("bonus_pechka(open)_01", door.at());
        step("playOpenDoorSound");
        sounds().play(OPEN_SOUND);
        print("BONUS_GAME_1: Clicked on door = {}", door.id);
    }

    // The fifth door and the grandmother share x 0.88, so she is brought in front of the new dish.
    // The counter is added after that and stays above her.
    void showDish(const Choice& door, int coefficient) {
        step("showWinSymbol");
        show(DISHES[prizeBand(coefficient)], door.at());
        grandmother_->toFront();
        floatAway(showCounter(coefficient, door.at() - onScreen(0, 0.18)), COUNTER_TIME);
    }

    void showSmoke(const Choice& door) {
        step("displayLooseAnimation");
        view->addSprite({once("normal", numbered("Smok{}", 1, 3), 900ms)}, door.at())->play();
        play(grandmother_, "sad");
        grandmother_->toFront();
        step("playLoseSound");
        sounds().play(LOSE_SOUND);
    }

    stage::SpritePtr grandmother_;
};

/// One bush hides the bun, the other the wolf.
class BushGame : public CoveredSuperBonus {
public:
    // Both results keep the same times, and the win picture alone is shifted, by 0.09 of the
    // height. Designated initialisers must stay in the order in which the fields are declared.
    explicit BushGame(App& theApp)
        : CoveredSuperBonus(theApp,
                            {.component = "KOLOBOK_BONUS_GAME_2", .touchHandler = "onBushTouchListener"},
                            {.covers = {{{"bonus_(kust_left)_01", onScreen(0.25, 0.66)},
                                         {"bonus_(kust_right)_01", onScreen(0.75, 0.66)}}},
                             .openSound = "kolobok_sb_kust.wav",
                             .openSoundStep = "playOpenBushSound",
                             .revealStep = "displaySymbolBehindBush",
                             .win = {.frame = "bonus_(kolobok)_01",
                                     .offset = onScreen(0, 0.09),
                                     .sound = "kolobok_sb_win.aac",
                                     .soundTimes = {500ms},
                                     .soundStep = "playWinSound",
                                     .stay = 6000ms},
                             .loss = {.frame = "bonus_(volk)_01",
                                      .sound = "kolobok_sb_lose.aac",
                                      .soundTimes = {500ms},
                                      .soundStep = "playLoseSound",
                                      .stay = 6000ms},
                             .counterLift = 0.18 * CH}) {}
};

}  // namespace

void addKolobok(App& app) {
    addPair<StoveGame, BushGame>(app, "kolobok");
}

}  // namespace slots::bonus
