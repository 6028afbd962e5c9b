/*
 * Plays the bonus games that do not fit the common table of pick games: the strawberries board,
 * and the boxes and locks of the garage. The outcome is handed over when the scene is entered, so
 * a play must pick as often as its values need. The garage games also read shared garage data,
 * which is written before the scene is created. The lobby is launched as a blank scene, since the
 * scripts go directly to the games.
 */
#include "rules/bonus/strawberries.hpp"
#include "scenes/routes/bonus_game.hpp"
#include "services/shared_state.hpp"
#include "tour/bonus_games.hpp"
#include "tour/script.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots::tour {
namespace {

void showAfter(Harness& game, Millis time, const std::string& moment) {
    game.wait(time);
    game.picture(moment);
}

void strawberriesBoard(Harness& game) {
    // Two spins are prepared: one that wins 9000 and one with the exit element, which wins
    // nothing.
    enterBonusScene(game, "strawberries",
                    {.strawberriesSpins = {{Credits{9000}, 5, 1, {5, 9, 5}},
                                           {{}, strawberries::EXIT_ELEMENT, 1, {4, 6, 7}}}});
    showAfter(game, 700ms, "spinning");
    game.waitForNode("ramka");
    showAfter(game, 600ms, "match");
    game.waitForNode("winCounter");
    showAfter(game, 2s, "win");
    const auto lives = std::dynamic_pointer_cast<BitmapCounterWidget>(game.find("livesCount"));
    // The counter widget is polled until it reads 0, so the picture waits for the loss itself and
    // not for a fixed time.
    game.waitUntil([&] { return lives->text() == "0"; }, "the last life to be lost");
    game.picture("loss");
}

void garageBoxes(Harness& game) {
    game.app().shared.customGarageData.collections = {{{2, 12}, {1, 13}, {4, 96}}};
    enterBonusScene(game, "my_garage", {.bonusGame1 = {25, 18, 13, 3, LOST_PICK}});
    game.picture("closed");
    pick(game, 1);
    showAfter(game, 300ms, "opening");
    // The waits add up: this picture is taken 900 ms after the pick.
    showAfter(game, 600ms, "fifth_saw");
    // With box 1 above, these make five picks for five values. Box 4 is opened last and so meets
    // LOST_PICK.
    for (const int box : {2, 3, 5, 4}) pick(game, box);
    showAfter(game, 1s, "loss");
}

// The values are taken by copy and moved into the outcome. The machine is set first, because the
// scene is entered without going through the machine.
void enterKeys(Harness& game, PickValues values) {
    game.setMachine("my_garage");
    game.gotoScene(KEYS_BONUS_SCENE.with({.pack = packNamed(game.app(), "my_garage"),
                                          .outcome = {.bonusGame1 = std::move(values)},
                                          .totalBet = Credits{90}}));
    game.waitForScene(KEYS_BONUS_SCENE.name);
}

void garageLocks(Harness& game) {
    game.app().shared.customGarageData.totalKeys = CustomGarageData::KEYS_FOR_SUPER_KEY;
    // The third value is the loss, so the picks 1, 2 and 1 end the game and the 9 and 20 are not
    // reached.
    enterKeys(game, {7, 12, LOST_PICK, 9, 20});
    showAfter(game, 500ms, "closed");
    pick(game, 1);
    pick(game, 2);
    showAfter(game, 1500ms, "win");
    pick(game, 1);
    showAfter(game, 1s, "loss");

    game.restart();
    // The same list with 5 in place of LOST_PICK: five picks now open everything, and the car
    // comes at the end.
    enterKeys(game, {7, 12, 5, 9, 20});
    for (const int box : {1, 2, 2, 1, 2}) pick(game, box);
    showAfter(game, 4s, "car");
}

}  // namespace

void specialBonusGamesScripts(Scripts& scripts) {
    const Launch launch{.blankScenes = {"scenes.lobby"}};
    scripts.add("bonus/strawberries", launch, strawberriesBoard);
    scripts.add("bonus/my_garage_boxes", launch, garageBoxes);
    scripts.add("bonus/my_garage_keys", launch, garageLocks);
}

}  // namespace slots::tour
