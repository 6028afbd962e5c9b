/*
 * Registers the scripts for the loading screen, once for each edition, and for the administration
 * tools behind their access code. Each goes straight to its scene instead of playing its way
 * there.
 */
#include "scenes/routes/admin.hpp"
#include "scenes/routes/loading.hpp"
#include "scenes/routes/lobby.hpp"
#include "tour/script.hpp"
#include "widgets/loading_glass_pane_widget.hpp"

namespace slots::tour {
namespace {

void loadingScreen(Harness& game) {
    // The loading scene is given the lobby as the scene to go on to, so the script ends by waiting
    // for it.
    game.gotoScene(LOADING_SCENE.with({LOBBY_SCENE.with({})}));
    game.waitForScene(LOADING_SCENE.name);
    game.picture("loading");
    game.waitForScene(LOBBY_SCENE.name);
}

void administration(Harness& game) {
    game.gotoScene(PRE_ADMIN_SCENE.with({}));
    game.tap("accessCodeField");
    // Has to match the access code in the settings of this script's launch; change the two
    // together.
    game.type("tour12345");
    game.picture("gate");
    game.tap("goBtn");
    game.waitForScene(ADMIN_SCENE.name);

    game.tap("levelField");
    // The field already holds a 1 and typing adds to it, so this 2 makes the 12 expected below.
    game.type("2");
    game.tap("levelBtn");
    game.expect(game.user().level == 12, "the level that was typed");
    game.picture("tools");

    game.app().loadingGlassPaneWidget->show();
    game.wait(500ms);
    game.picture("waiting");
}

}  // namespace

void coreScripts(Scripts& scripts) {
    for (const std::string edition : {"tarvik", "ombrel"})
        scripts.add("core/loading_" + edition, {.edition = edition, .blankScenes = {"scenes.lobby"}},
                    loadingScreen);
    scripts.add("core/admin",
                {.settings = {"CURRENT_ENVIRONMENT=DEV", "ADMIN_ACCESS_CODE=tour12345"},
                 .blankScenes = {"scenes.lobby"}},
                administration);
}

}  // namespace slots::tour
