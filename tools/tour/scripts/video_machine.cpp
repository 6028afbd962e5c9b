/*
 * Registers scripts that play video machines on a fixed outcome and take pictures at set moments.
 * Each script enters a machine and hands over to the play functions, which share the machine's
 * state: each leaves it idle so that the next can spin. Outcomes are forced before the tap that
 * starts the spin, and waits on nodes or overlays come before the short delays that time a
 * picture.
 */
#include "tour/script.hpp"
#include "tour/video_play.hpp"

namespace slots::tour {
namespace {

using namespace video_play;

// Limit for the one wait that spans all free spins, up to their end overlay.
constexpr Millis WHOLE_RUN = 300s;

void playWinsAndTease(Harness& game) {
    game.picture("rest");
    game.tap("decreaseLinesBtn");
    game.picture("lines");
    game.tap("increaseLinesBtn");

    spin(game, LINE_WINS);
    game.wait(500ms);
    game.picture("win");
    waitUntilIdle(game);

    // This tap must turn turbo off, so the setting has to be on at launch. The last tap of the
    // function flips it back for the free spins that follow.
    game.tap("turboBtn");
    game.expect(!game.user().settings.fastPlayOn, "turbo is off");
    // Scatters (12) lie on reels 1 and 4, and 9 9 9 on the first three reels wins, so winningLine1
    // appears after the tease and marks its end.
    force(game, TWO_SCATTERS_AND_A_LINE);
    game.tap("spinBtn");
    game.wait(1s);
    game.picture("spinning");
    game.waitForNode("scatterFrame");
    game.wait(500ms);
    game.picture("tease");
    game.waitForNode("winningLine1");
    game.tap("turboBtn");
}

void playFreeSpins(Harness& game) {
    spin(game, THREE_SCATTERS);
    game.waitForNode("scatterFrame");
    game.wait(300ms);
    game.picture("scatters");
    // Set before startFreeSpins, so that the outcome is in place when the free reels begin to
    // turn.
    force(game, LINE_WINS);
    game.waitForOverlay(FREE_SPINS_START_OVERLAY.name);
    game.picture("free-spins-start");
    startFreeSpins(game);
    waitForReels(game);
    game.wait(500ms);
    game.picture("free-spin");
    game.waitForOverlay(FREE_SPINS_END_OVERLAY.name, WHOLE_RUN);
    game.wait(1s);
    game.picture("free-spins-end");
    game.tap("backBtn");
    waitUntilIdle(game);
}

void playTestSpins(Harness& game) {
    game.hold("spinBtn", 1s);
    game.wait(20s);
    // The button takes no tap during free spins.
    while (game.sees("autoSpinBtn")) game.tap("autoSpinBtn");
    waitUntilIdle(game);
    // Read only once the machine is idle, so that no running spin can change the count between the
    // text and the record.
    game.expect(game.seesText(fmt::format("TOTAL SPINS: {}", game.user().totalSpins)),
                "every spin is counted");
    game.picture("statistics");
}

}  // namespace

void videoMachineScripts(Scripts& scripts) {
    // Far from a new level, and never asked for a rating.
    const Launch player{
        .edition = "ombrel", .level = 30, .balance = Credits{125000}, .save = [](UserRecord& user) {
            user.settings.gotBonusForRateApp = true;
        }};
    for (const std::string id : {"asia", "zuze_revedid", "zevaz_izori"}) {
        // The id is captured by value because the loop variable is gone once the loop moves on.
        scripts.add("video/" + id, player, [id](Harness& game) {
            game.enterMachine(id);
            playWinsAndTease(game);
            playFreeSpins(game);
        });
        Launch tester = player;
        tester.settings = {"TEST_SPINS=true"};
        scripts.add("video/" + id + "_test_spins", tester, [id](Harness& game) {
            game.enterMachine(id);
            playTestSpins(game);
        });
    }

    Launch rich = player;
    // More than a signed 32-bit integer holds (2147483647), which gives the longest numbers to
    // draw.
    rich.balance = Credits{2'500'000'000};
    rich.level = 300;
    scripts.add("video/high_stakes", rich, [](Harness& game) {
        game.enterMachine("asia");
        force(game, MEGA_WIN);
        // No tap on spinBtn follows: this button starts the spin itself, so the outcome is forced
        // before it.
        game.tap("maxBetBtn");
        waitForReels(game);
        game.wait(6s);
        game.picture("mega-win");
        waitUntilIdle(game);
        game.picture("long-numbers");
    });

    for (const std::string edition : {"ostrelle", "dravel"})
        scripts.add("video/" + edition, {.edition = edition}, [](Harness& game) { game.picture("rest"); });
}

}  // namespace slots::tour
