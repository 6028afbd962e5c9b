/*
 * Registers the scripts for the machines that are not video machines: a plain play for each one in
 * the catalogue, and others for single features such as auto-spin, free spins, the jackpot, the
 * keys bonus and the way to the double game. Most enter a machine, force the grids, spin, wait for
 * a moment of the show and take a picture. A grid has to be queued before the spin that is to use
 * it.
 */
#include "content/application_data.hpp"
#include "content/machine_catalogue.hpp"
#include "platform/disk_files.hpp"
#include "scenes/routes/bonus_game.hpp"
#include "scenes/routes/jackpot.hpp"
#include "scenes/routes/lobby.hpp"
#include "scenes/routes/settings.hpp"
#include "scenes/routes/vip_room.hpp"
#include "tour/classic_play.hpp"
#include "tour/script.hpp"

namespace slots::tour {
namespace {

using namespace classic_play;

const Launch VETERAN{.level = 30, .balance = Credits{125'000}};

void restAndWin(Harness& game, const std::string& id) {
    game.enterMachine(id);
    game.wait(200ms);
    game.picture("rest");
    game.hold("increaseBetBtn", 1s);
    spin(game, SMALL_WIN);
    game.wait(600ms);
    game.expect(machineOf(game).lastWin() > 0, "a win");
    game.picture("win");
    // Long enough for every decoration to play.
    game.wait(12s);
    game.tap("lobbyBtn");
    game.waitForScene(LOBBY_SCENE.name);
}

void controls(Harness& game) {
    game.enterMachine("kolobok");
    game.drag("linesWheel", {23, 230}, 900ms);
    game.wait(500ms);
    game.picture("lines");
    // Holding Spin leads to auto-spin, which can go through several spins before it is switched
    // off below, so more than one losing grid is queued.
    force(game, NO_WIN, 3);
    game.press("spinBtn");
    game.picture("pressed");
    game.wait(1s);
    game.release();
    game.picture("auto-spin");
    waitForReels(game);
    game.tap("autoSpinBtn");
    waitUntilIdle(game);
}

void freeSpins(Harness& game) {
    game.enterMachine("clever_monkey");
    spin(game, FREE_SPINS);
    // The spin that won the free spins has already stopped, so these grids are for the free spins
    // themselves. The waitForReels below waits for the next start and stop, which is the first of
    // them.
    force(game, SMALL_WIN, 7);
    game.wait(700ms);
    game.picture("won");
    waitForReels(game);
    game.wait(500ms);
    game.picture("running");
    waitUntilIdle(game);
}

// The moment counts from the frame in which the reels stop, since spin returns there.
void celebration(Harness& game, const Matrix& grid, Millis moment) {
    game.enterMachine("kolobok");
    spin(game, grid);
    game.wait(moment);
    game.picture("show");
    waitUntilIdle(game);
}

void levelUp(Harness& game) {
    // Leaves the player one point short of a threshold: at level 4 the experience becomes
    // levels[3] - 1. The next spin then reaches the new level even without a win, which is why a
    // losing grid will do, and why the same script serves any starting level in the table.
    game.changeUser(
        [&](UserRecord& user) { user.experience = game.app().shared.appData.levels[user.level - 1] - 1; });
    celebration(game, NO_WIN, 2s);
}

void jackpot(Harness& game) {
    game.enterMachine("kolobok");
    spin(game, JACKPOT);
    game.waitForOverlay(JACKPOT_OVERLAY.name);
    // The player starts with 125,000, so a balance above ten million shows that the jackpot was
    // paid.
    game.expect(game.user().balance > 10'000'000, "the jackpot on the balance");
    game.picture("won");
}

void buffs(Harness& game) {
    // The player gets two of each, and both are selected before the machine is entered, so that
    // they are in force from its first spin.
    game.changeUser([](UserRecord& user) { user.boosts[Boost::Type5] = user.charms[Charm::Type0] = 2; });
    game.app().shared.userUI = {.boostSelected = Boost::Type5, .charmSelected = Charm::Type0};
    game.enterMachine("kolobok");
    spin(game, SMALL_WIN);
    game.wait(600ms);
    game.picture("lamps");
}

void garageKeys(Harness& game) {
    game.app().shared.customGarageData.totalKeys = 6;
    game.enterMachine("my_garage");
    spin(game, TWO_KEYS);
    // After two keys the machine comes to rest and can spin again. Three keys lead away to the
    // bonus scene, so the second spin is followed by a wait for that scene, not for an idle
    // machine.
    waitUntilIdle(game);
    game.picture("seven-keys");
    spin(game, THREE_KEYS);
    game.wait(500ms);
    game.picture("three-keys");
    game.waitForScene(KEYS_BONUS_SCENE.name);
    game.wait(500ms);
    game.picture("locks");
}

void sideTrips(Harness& game) {
    game.enterMachine("tavern");
    for (const auto& [button, overlay] :
         {std::pair{"settingsBtn", SETTINGS_OVERLAY.name}, {"vipBtn", VIP_ROOM_OVERLAY.name}}) {
        game.tap(button);
        game.waitForOverlay(overlay);
        game.picture(button);
        game.tap({-40, 315});
        waitUntilIdle(game);
    }
    spin(game, SMALL_WIN);
    // Asked while the machine is still on the screen, and copied into a string, since the tap
    // below leaves the machine's scene.
    const std::string doubleGame(machineOf(game).machine->doubleGameScene());
    game.tap("doubleBtn");
    game.waitForScene(doubleGame);
    game.picture("double-game");
}

void largestNumbers(Harness& game) {
    game.enterMachine("kolobok");
    // Here the button for the largest bet starts the reels, so the grid is forced by itself; spin
    // would tap the ordinary button.
    force(game, MEGA_WIN);
    game.tap("maxBetBtn");
    game.wait(13s);
    game.picture("mega-win");
}

}  // namespace

void classicMachineScripts(Scripts& scripts) {
    // The catalogue is gone by the time the scripts run, so each script below captures a copy of
    // the machine's id and not the pointer.
    const MachineCatalogue catalogue(platform::defaultResourceFolder() / "data");
    for (const MachineParams* machine : catalogue.all()) {
        if (machine->isVideo()) continue;
        scripts.add("classic/machines/" + machine->id, VETERAN,
                    [id = machine->id](Harness& game) { restAndWin(game, id); });
    }
    scripts.add("classic/controls", VETERAN, controls);
    scripts.add("classic/free_spins", VETERAN, freeSpins);
    scripts.add("classic/mega_win", VETERAN, [](Harness& game) { celebration(game, MEGA_WIN, 5s); });
    scripts.add("classic/five_of_a_kind",
                {.level = 30, .save = [](UserRecord& user) { user.settings.fastPlayOn = false; }},
                [](Harness& game) { celebration(game, FIVE_OF_A_KIND, 2500ms); });
    // Both starting levels use the same function, which works out the experience from the player's
    // own level.
    scripts.add("classic/level_up", {.level = 4}, levelUp);
    scripts.add("classic/level_up_with_machine", {.level = 15}, levelUp);
    scripts.add("classic/jackpot", VETERAN, jackpot);
    scripts.add("classic/buffs", VETERAN, buffs);
    scripts.add("classic/garage_keys", {.level = 30}, garageKeys);
    scripts.add("classic/side_trips", VETERAN, sideTrips);
    scripts.add("classic/largest_numbers",
                {.device = "ipad", .level = 1200, .balance = Credits{2'500'000'000}}, largestNumbers);
}

}  // namespace slots::tour
