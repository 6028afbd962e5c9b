/*
 * Opens four popups: the bonus result, the jackpot, the buffs and the dialog for a balance that is
 * too small. The first two are shown directly with made-up results, so no game has to be won for
 * them. The other two are reached through the machine's own buttons, after the user record or the
 * launch has set up what they need.
 */
#include "scenes/routes/bonus_result.hpp"
#include "scenes/routes/buffs.hpp"
#include "scenes/routes/jackpot.hpp"
#include "scenes/routes/not_enough_dialog.hpp"
#include "tour/classic_play.hpp"
#include "tour/script.hpp"

namespace slots::tour {
namespace {

using namespace classic_play;

// Above 2,147,483,647, the largest signed 32-bit number, so it tests the width of the label and of
// the type.
constexpr Credits HUGE_WIN{2'500'000'000};

void bonusResult(Harness& game) {
    // The lists run from none to six values and the totals from 25 to 10,000,000, to show the
    // layout at both ends.
    const std::pair<const char*, BonusGameResult> results[] = {
        {"kolobok", {{2, 5, 10}, 1500}},
        {"miner", {{0}, 25}},
        {"corsair", {{25, 25, 25, 25, 50, 100}, 10'000'000}},
        {"strawberries", {.totalWin = Credits{2500}}}};
    for (const auto& [id, result] : results) {
        game.enterMachine(id);
        game.showOverlay(BONUS_RESULT_OVERLAY.with({machineOf(game).machine, result, [] {}}));
        game.picture("result");
    }
}

void jackpot(Harness& game) {
    game.enterMachine("kolobok");
    // The overlay must be closed before the next amount, or the second one would open over the
    // first.
    for (const Credits amount : {Credits{0}, HUGE_WIN}) {
        game.showOverlay(JACKPOT_OVERLAY.with({"Kolobok", amount, [](Millis /*hideTime*/) {}}));
        game.wait(2s);
        game.picture("won");
        game.tap("backBtn");
        game.waitForOverlay("");
    }
}

void buffs(Harness& game) {
    // The counts have one, two and four digits, and they are set before the machine is entered.
    game.changeUser([](UserRecord& user) {
        user.charms[Charm::Type0] = 3;
        user.charms[Charm::Type2] = 1234;
        user.boosts[Boost::Type5] = 25;
    });
    game.enterMachine("clever_monkey");
    game.tap("buffsBtn");
    game.waitForOverlay(BUFFS_OVERLAY.name);
    game.tap("plainCharm1");
    game.tap("plainBoost3");
    game.picture("selected");
}

void notEnough(Harness& game) {
    game.enterMachine("kolobok");
    game.tap("increaseBetBtn");
    game.tap("spinBtn");
    game.waitForOverlay(NOT_ENOUGH_DIALOG.name);
    game.picture("asked");
    game.tap("playBtn");
    waitForReels(game);
}

}  // namespace

void popupsScripts(Scripts& scripts) {
    scripts.add("popups/bonus_result", {.level = 30}, bonusResult);
    scripts.add("popups/jackpot", {.level = 30}, jackpot);
    scripts.add("popups/buffs", {.level = 30}, buffs);
    // With a balance of 1 the raised bet cannot be paid, and so the spin button brings up the
    // dialog.
    scripts.add("popups/not_enough", {.level = 30, .balance = Credits{1}}, notEnough);
}

}  // namespace slots::tour
