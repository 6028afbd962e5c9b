/*
 * Registers three wheel scripts for each of two editions: a free and a bought spin, a spin without
 * connection, and a run over the sectors. All start from the lobby through openWheel. A spin then
 * goes from the tap to waitForPrize, which returns as the disc stops, and to waitForButtons,
 * without which the next tap could meet a disabled button.
 */
#include <set>

#include <fmt/format.h>

#include "content/application_data.hpp"
#include "rules/wheel/wheel_service.hpp"
#include "scenes/routes/lobby.hpp"
#include "services/app.hpp"
#include "services/shared_state.hpp"
#include "tour/script.hpp"
#include "tour/wheel_play.hpp"

namespace slots::tour {
namespace {

using namespace wheel_play;

void showSpin(Harness& game, const std::string& name) {
    waitForPrize(game);
    game.wait(250ms);
    game.picture(name + "-stopped");
    // Counted on top of the first 250 ms, so the prize picture comes 2.75 s after the stop.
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
    // On a device that is not a simulator a purchase asks twice, and both alerts need an answer
    // before the disc turns.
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
    // Set after the wheel has opened, so that the failure hits the request made for the spin and
    // not the way there.
    game.device().http.fail("currenttime");
    game.tap("wheelSpinBtn");
    game.waitForAlert();
    game.wait(500ms);
    game.picture("offline");
    game.answerAlert("Cancel");
    game.picture("covered");
}

/// Gold spins until the disc has stopped once on each sector that a spin can end on: each picture shows the
/// wedge under the pointer beside the sector and the credits that were paid for it.
void stopOnEverySector(Harness& game) {
    openWheel(game);
    const WheelService wheel(game.app().shared.appData.wheel, WheelKind::classic);
    std::set<int> seen;
    // Sectors come up by chance and repeat, so the loop ends at 8 different ones or gives up after
    // 80 spins.
    for (int spin = 0; spin < 80 && seen.size() < 8; ++spin) {
        // Taken before the tap, so that the difference is what the spin paid: 1000 before and 1500
        // after gives "paid-500".
        const Credits before = game.user().balance;
        game.tap("goldSpinBtn");
        if (!game.device().device.isSimulator()) {
            game.answerAlert("Proceed");
            game.answerAlert("Buy");
        }
        waitForPrize(game);
        const int sector = wheel.getSectorForRotation(game.find("disc")->rotation);
        // insert reports true only for a sector not seen before; repeats take no picture but still
        // wait for the buttons below.
        if (seen.insert(sector).second) {
            game.wait(250ms);
            game.picture(fmt::format("sector-{}-paid-{}", sector, (game.user().balance - before).value()));
        }
        waitForButtons(game);
    }
    game.expect(seen.size() == 8, "a stop on each of the sectors 9 to 16");
}

}  // namespace

void wheelScripts(Scripts& scripts) {
    for (const std::string edition : {"tarvik", "ombrel"}) {
        scripts.add("wheel/" + edition, {.edition = edition}, spinFreeAndBought);
        scripts.add("wheel/" + edition + "_offline", {.edition = edition}, loseTheConnection);
        scripts.add("wheel/" + edition + "_sectors", {.edition = edition}, stopOnEverySector);
    }
}

}  // namespace slots::tour
