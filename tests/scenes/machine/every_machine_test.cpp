/*
 * Walks the pages of an edition's lobby, numbered from 1, and for each machine on them checks that
 * the user record lists it, opens it and plays one spin. One game serves the whole walk, so a
 * machine is entered in the state that the earlier ones left behind.
 */
#include <gmock/gmock.h>

#include "content/lobby_pages.hpp"
#include "content/machine_catalogue.hpp"
#include "tour/machine_play.hpp"

namespace slots::tour {
namespace {

class EveryMachine : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Editions, EveryMachine,
                         testing::Values("tarvik", "zerevorare", "ombrel", "dezuvivire", "fendrik", "dusmane",
                                         "calvoro"));

// A machine loads all its symbols, controls and sounds when it opens, and the harness fails on any that is
// missing.
TEST_P(EveryMachine, OfTheLobbyOpensWithAllItsArtAndSpins) {
    Harness game({.edition = GetParam(),
                  .level = 200,
                  .balance = Credits{2'500'000'000},
                  .save = [](UserRecord& user) { user.settings.gotBonusForRateApp = true; },
                  .blankScenes = {"scenes.lobby"}});
    const LobbyPages& pages = *game.app().lobbyPages;
    for (int page = 1; page <= pages.count(); ++page) {
        for (const MachineParams& machine : pages.page(page).machinesConfig) {
            SCOPED_TRACE(machine.id);
            EXPECT_THAT(game.user().machines, testing::Contains(machine.machineNum));
            // Removes the scene that is up, the previous machine from the second round on, so that
            // the walk goes from machine to machine without returning to the lobby.
            game.app().scenes.removeScene(game.scene());
            game.gotoScene(machineDestination(machine));
            game.tap("spinBtn");
            machine_play::waitForReels(game);
        }
    }
}

}  // namespace
}  // namespace slots::tour
