/*
 * Shows a grid of spheres that open one at a time to reveal a fruit with its multiple, or the loss
 * that ends the round. The picture of the fruit depends on the size of the multiple. Nothing here
 * leads on to a super bonus, so the game is registered as a single scene.
 */
#include <algorithm>

#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/pick_scene.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

constexpr int SPHERE_ROWS = 4;
constexpr int SPHERE_COLUMNS = 5;
constexpr auto OPEN_SOUND = "yf_bonus_open.wav";
constexpr auto LOSE_SOUND = "yf_bonus_lose.aac";

constexpr Millis OPEN_TIME = 200ms;
constexpr Millis COUNTER_TIME = 1000ms;
constexpr Millis LOSE_DELAY = 4000ms;

/// Bands of five multiples each, from 1 up; picture 1 is the richest, and shows every multiple from 21 up.
std::string fruitFor(int coefficient) {
    // Integer division makes the bands: 1 to 5 give picture 5, 6 to 10 picture 4, and 21 gives 5 -
    // 4 = 1. For 40 the sum is -2, which `max` raises to 1.
    return fmt::format("bonus_object_{}", std::max(1, 5 - (coefficient - 1) / 5));
}

/// Twenty spheres hide fruit, until one hides the loss.
class SphereGame : public PickScene {
public:
    explicit SphereGame(App& theApp)
        : PickScene(theApp, {.component = "YUMMY_FRUITS_BONUS",
                             .touchHandler = "onSphereTouchListener",
                             .background = SINGLE_SCENE_BACKGROUND,
                             .sounds = {OPEN_SOUND, LOSE_SOUND},
                             .stopsEffectsOnExit = false}) {}

private:
    void build() override {
        // One sequence is built once and used for all the spheres.
        const stage::Sequence opening = once("normal", numbered("bonus_sfera_{}", 1, 4), OPEN_TIME);
        for (int row = 0; row < SPHERE_ROWS; ++row)
            for (int column = 0; column < SPHERE_COLUMNS; ++column)
                addPickable(
                    view->addSprite({opening}, onScreen(0.15 + 0.175 * column, 0.161 + 0.2254 * row)));
    }

    stage::Task reveal(Choice sphere) override {
        sphere.sprite()->play();
        sounds().play(OPEN_SOUND);
        // The result is taken after the sphere has opened, so neither fruit nor loss shows too
        // early.
        co_await after(OPEN_TIME, "onSphereTouchListener_timer1");

        const Pick pick = take();
        step("displaySymbol");
        if (!pick.won()) {
            show("bonus_object_lose", sphere.at());
            sounds().play(LOSE_SOUND);
            // The delay is passed along, so this task can end without waiting.
            comeBackToSlotMachine(LOSE_DELAY);
            co_return;
        }
        show(fruitFor(pick.coefficient), sphere.at());
        fadeIn(showCounter(pick.coefficient, sphere.at() - onScreen(0.065, 0.08)), COUNTER_TIME);
        // Called last, so the next sphere can be picked only once this one's fruit is on show.
        allowNextPick();
    }
};

}  // namespace

void addYummyFruits(App& app) {
    addScene<SphereGame>(app, "yummy_fruits", "bonusGame");
}

}  // namespace slots::bonus
