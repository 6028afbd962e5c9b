/*
 * Holds the timings and pick orders of the bonus games of picks, and the steps that play them
 * through the harness. A script takes a row of the table, derives a list of pick values from it,
 * and gets into the bonus scene either by a forced spin on the machine or by a direct jump. From
 * there it taps one pick at a time, each only once the scene takes input, and may go on to the
 * super bonus scene.
 */
#include "tour/bonus_games.hpp"

#include "content/machine_catalogue.hpp"
#include "scenes/bonus_games/bonus_scene.hpp"
#include "services/spin/bonus_game_service.hpp"
#include "stage/scene_manager.hpp"
#include "tour/classic_play.hpp"

namespace slots::tour {

// A row names only what differs from the defaults of the struct: "kolobok" plays picks 1 to 5 and
// shows a win after 700 ms. The two rows without a super bonus leave its two times at zero, so
// check hasSuperBonus before using them. Designated initialisers must keep the order in which the
// fields are declared.
std::vector<PickGame> pickGames() {
    return {
        {.machine = "alpinist",
         .firstLoss = 2470ms,
         .superWin = 9000ms,
         .superLoss = 9000ms,
         .winShown = 950ms},
        {.machine = "brazil_2014",
         .picks = {1, 2, 3, 4, 5, 6},
         .hasSuperBonus = false,
         .firstLoss = 4260ms,
         .winShown = 3000ms},
        {.machine = "clever_monkey",
         .hasSave = true,
         .firstLoss = 4500ms,
         .superWin = 5700ms,
         .superLoss = 6750ms,
         .winShown = 2500ms,
         .lossShown = 2300ms},
        {.machine = "corsair",
         .firstLoss = 3700ms,
         .superWin = 9800ms,
         .superLoss = 11800ms,
         .winShown = 900ms,
         .superShown = 5900ms},
        {.machine = "eskimos",
         .picks = {1, 2, 3, 4},
         .firstLoss = 5270ms,
         .superWin = 6530ms,
         .superLoss = 5530ms,
         .winShown = 1450ms,
         .lossShown = 1600ms,
         .superShown = 3000ms},
        {.machine = "fairy_frog",
         .picks = {3, 7, 14, 20},
         .firstLoss = 4800ms,
         .superWin = 6300ms,
         .superLoss = 6300ms,
         .winShown = 2000ms,
         .lossShown = 2250ms},
        {.machine = "honey",
         .firstLoss = 5207ms,
         .superWin = 7800ms,
         .superLoss = 7800ms,
         .winShown = 2100ms,
         .lossShown = 2000ms,
         .superShown = 1900ms},
        {.machine = "kolobok", .firstLoss = 3600ms, .superWin = 7000ms, .superLoss = 7000ms},
        {.machine = "lucky_imp", .firstLoss = 3700ms, .superWin = 5200ms, .superLoss = 5200ms},
        {.machine = "miner",
         .hasSave = true,
         .firstLoss = 4900ms,
         .superWin = 7000ms,
         .superLoss = 7000ms,
         .winShown = 1500ms,
         .lossShown = 1600ms},
        {.machine = "redemption",
         .firstLoss = 2800ms,
         .superWin = 7000ms,
         .superLoss = 4000ms,
         .winShown = 1400ms,
         .lossShown = 1500ms},
        {.machine = "robinson",
         .firstLoss = 4000ms,
         .superWin = 6400ms,
         .superLoss = 6400ms,
         .winShown = 850ms,
         .superShown = 2000ms},
        {.machine = "tavern",
         .firstLoss = 1800ms,
         .superWin = 6500ms,
         .superLoss = 4000ms,
         .winShown = 900ms},
        {.machine = "yummy_fruits",
         .picks = {1, 7, 13, 19, 5, 9, 16, 12},
         .hasSuperBonus = false,
         .firstLoss = 4200ms,
         .winShown = 1300ms},
        {.machine = "zarizod_iru",
         .picks = {1, 2, 3, 4},
         .hasSave = true,
         .firstLoss = 5200ms,
         .superWin = 5700ms,
         .superLoss = 5700ms,
         .winShown = 1500ms,
         .lossShown = 2500ms,
         .superShown = 1600ms},
    };
}

// Four picks with a super bonus give 3, 12, 17, 45. Six picks without one give 3, 12, 17, 45, 8
// and a lost pick in place of the 20.
PickValues longestList(const PickGame& game) {
    // 45 is the highest win of a pick.
    PickValues values{3, 12, 17, 45, 8, 20, 1, 5};
    // The longest row has eight picks, as many as there are values here. A longer row needs more
    // values, or the list is filled up with default ones. The replacement of the last value relies
    // on a row having at least one pick.
    values.resize(game.picks.size());
    if (!game.hasSuperBonus) values.back() = LOST_PICK;
    return values;
}

// The outcome is queued and the reels are forced before the tap, since the spin uses both. The
// machine's id serves only to look up the scene to wait for. It does not switch machines, so it
// has to be the one on screen.
void winBonusGame(Harness& game, const std::string& machine, BonusGameOutcome outcome, bool maxBet) {
    game.app().bonusGameService->forcedOutcomes().push(std::move(outcome));
    classic_play::force(game, classic_play::BONUS_GAME);
    game.tap(maxBet ? "maxBetBtn" : "spinBtn");
    game.waitForScene(game.app().machineCatalogue->get(machine).classic.bonusGameScene);
}

// No spin takes place here, so the route itself carries what a spin would have settled: the
// outcome, a total bet of 90 credits and whether it was the maximum bet.
void enterBonusScene(Harness& game, const std::string& machine, BonusGameOutcome outcome, bool maxBet) {
    const std::string scene = game.app().machineCatalogue->get(machine).classic.bonusGameScene;
    game.setMachine(machine);
    game.gotoScene(BonusGameRoute{scene}.with({.pack = packNamed(game.app(), machine),
                                               .outcome = std::move(outcome),
                                               .totalBet = Credits{90},
                                               .gainedUsingMaxBet = maxBet}));
    game.waitForScene(scene);
}

void pick(Harness& game, int number) {
    game.waitUntil(
        [&] {
            // Fetched anew on each try, because the current scene can change during the wait. The
            // pointer cast gives null for a scene that is no Screen, which just prolongs the wait.
            const auto* screen = dynamic_cast<const Screen*>(game.app().scenes.currentScene());
            return screen != nullptr && screen->userActionEnabled;
        },
        "the scene to take a pick");
    game.tap("pick" + std::to_string(number));
}

void waitForSuperBonus(Harness& game, const std::string& machine) {
    game.waitForScene(bonus::sceneName(machine, "bonusGame2"));
}

}  // namespace slots::tour
