#include "scenes/routes/lobby.hpp"
#include "tour/script.hpp"
#include "tour/wheel_play.hpp"

namespace slots::tour {
namespace {

using namespace wheel_play;

void showSpin(Harness& game, const std::string& name) {
    waitForPrize(game);
    game.wait(250ms);
    game.picture(name + "-stopped");
    game.wait(2500ms);
    game.picture(name + "-prize");
    waitForButtons(game);
}

void spinFreeAndBought(Harness& game) {
    openWheel(game);
    game.picture("free");
    game.tap("wheelSpinBtn");
    showSpin(game, "free");
    game.picture("counting-down");
    game.tap("platinumSpinBtn");
    if (!game.device().device.isSimulator()) {
        game.waitForAlert();
        game.wait(500ms);
        game.picture("price");
        game.answerAlert("Proceed");
        game.answerAlert("Buy");
    }
    showSpin(game, "bought");
    game.tap("lobbyBtn");
    game.waitForScene(LOBBY_SCENE.name);
    game.wait(1s);
    game.picture("paid");
}

void loseTheConnection(Harness& game) {
    openWheel(game);
    game.device().http.fail("currenttime");
    game.tap("wheelSpinBtn");
    game.waitForAlert();
    game.wait(500ms);
    game.picture("offline");
    game.answerAlert("Cancel");
    game.picture("covered");
}

}  // namespace

void wheelScripts(Scripts& scripts) {
    for (const std::string edition : {"tarvik", "ombrel"}) {
        scripts.add("wheel/" + edition, {.edition = edition}, spinFreeAndBought);
        scripts.add("wheel/" + edition + "_offline", {.edition = edition}, loseTheConnection);
    }
}

}  // namespace slots::tour
