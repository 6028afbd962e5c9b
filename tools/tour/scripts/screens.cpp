/*
 * Tours the main screens of nine editions at two balances, which makes 18 scripts. The tour of an
 * edition is put together from visitLobby, visitWheel and spinAndDouble, and the single-machine
 * editions go straight to the spin. The steps run in one session, so each starts from the scene
 * where the last one ended. At a balance of zero the spin ends early with its own picture, and the
 * tour goes on from the machine.
 */
#include <fmt/format.h>

#include "scenes/routes/double_game.hpp"
#include "scenes/routes/lobby.hpp"
#include "scenes/routes/settings.hpp"
#include "scenes/routes/special_offers.hpp"
#include "scenes/routes/store.hpp"
#include "scenes/routes/vip_room.hpp"
#include "tour/bonus_games.hpp"
#include "tour/book_play.hpp"
#include "tour/classic_play.hpp"
#include "tour/script.hpp"
#include "tour/wheel_play.hpp"

namespace slots::tour {
namespace {

// The main screens at the smallest and the largest balance that a player has: every number must fit its well.
constexpr Credits BALANCES[] = {Credits{0}, Credits{2'500'000'000}};

// Taps left of the origin, at x -40, for the offer, which is closed here by a tap outside and not
// by a button.
void closeOverlay(Harness& game) {
    game.tap({-40, 315});
    game.waitForOverlay("");
}

// Half a second lies between the overlay's arrival and the picture, to let it settle.
void showOverlay(Harness& game, const char* button, std::string_view overlay, const std::string& moment) {
    game.tap(button);
    game.waitForOverlay(overlay);
    game.wait(500ms);
    game.picture(moment);
}

void visitLobby(Harness& game) {
    game.wait(1500ms);
    game.picture("lobby");
    showOverlay(game, "storeBtn", STORE_OVERLAY.name, "store");
    game.tap("closeBtn");
    game.waitForOverlay("");
    showOverlay(game, "settingsBtn", SETTINGS_OVERLAY.name, "settings");
    game.tap("closeBtn");
    game.waitForOverlay("");
    showOverlay(game, "statusBtn", VIP_ROOM_OVERLAY.name, "vip-room");
    game.tap("closeBtn");
    game.waitForOverlay("");
    // Not every launch has an offer, so the gift is visited just where its button is seen.
    if (game.sees("giftBtn")) {
        showOverlay(game, "giftBtn", SPECIAL_OFFERS_OVERLAY.name, "offer");
        closeOverlay(game);
    }
}

void visitWheel(Harness& game) {
    wheel_play::openWheel(game);
    game.picture("wheel");
    game.tap("lobbyBtn");
    game.waitForScene(LOBBY_SCENE.name);
}

/// Spins a win, at the highest bet where there is a button for it, and doubles it; or finds out that the
/// balance covers no spin.
void spinAndDouble(Harness& game, const Matrix& win, std::string_view doubleGame, const char* spinButton) {
    game.wait(500ms);
    game.picture("machine");
    // The grid has to be queued before the tap, because the spin takes its result from there.
    machine_play::force(game, win);
    game.tap(spinButton);
    // Zero credits pay for no bet, so there are no reels to wait for and the play must return
    // here. At 2,500,000,000 it goes on to the win.
    if (game.user().balance == Credits{0}) {
        game.wait(1s);
        game.picture("no-credits");
        return;
    }
    machine_play::waitForReels(game);
    game.wait(1500ms);
    game.picture("win");
    // Doubling comes after the win has finished and the machine is idle; the "win" picture is
    // taken before that.
    machine_play::waitUntilIdle(game);
    game.tap("doubleBtn");
    game.waitForScene(doubleGame);
    game.waitForNode("takeBtn");
    game.wait(1s);
    game.picture("double-game");
}

void visitClassicEdition(Harness& game) {
    visitLobby(game);
    visitWheel(game);
    game.enterMachine("kolobok");
    spinAndDouble(game, classic_play::SMALL_WIN, CLASSIC_DOUBLE_GAME_SCENE.name, "maxBetBtn");
    // Goes straight into the bonus scene with a fixed outcome, so it works from the double game as
    // well as from the machine. The pick on the next lines uncovers the 12.
    enterBonusScene(game, "kolobok", {.bonusGame1 = {12, 0}});
    game.picture("bonus-game");
    pick(game, 1);
    game.wait(700ms);
    game.picture("bonus-pick");
}

void visitVideoEdition(Harness& game) {
    visitLobby(game);
    visitWheel(game);
    game.enterMachine("asia");
    spinAndDouble(game, video_play::LINE_WINS, VIDEO_DOUBLE_GAME_SCENE.name, "maxBetBtn");
    game.enterMachine("pyramid");
    game.wait(500ms);
    game.picture("book-machine");
}

// The edition starts on its machine, so there is no lobby to visit. It uses the plain spin button,
// and ONE_LINE as its win.
void visitSingleMachine(Harness& game) {
    spinAndDouble(game, video_play::ONE_LINE, VIDEO_DOUBLE_GAME_SCENE.name, "spinBtn");
}

}  // namespace

void screensScripts(Scripts& scripts) {
    for (const Credits balance : BALANCES) {
        // The highest bets too, where the edition has levels.
        const auto add = [&](const std::string& edition, std::optional<int> level,
                             const std::function<void(Harness&)>& play) {
            // The name joins edition and balance, as in "screens/tarvik_0" and
            // "screens/tarvik_2500000000", which keeps the two runs apart. The lambda around it
            // may capture by reference, since it is called within the same turn of the loop.
            scripts.add(fmt::format("screens/{}_{}", edition, balance.value()),
                        {.edition = edition,
                         .level = level,
                         .balance = balance,
                         .save = [](UserRecord& user) { user.settings.gotBonusForRateApp = true; }},
                        play);
        };
        add("tarvik", 300, visitClassicEdition);
        add("ombrel", 300, visitVideoEdition);
        for (const std::string edition : {"zerevorare", "dusmane", "calvoro", "fendrik", "dezuvivire"})
            add(edition, 300, visitLobby);
        // No level is given to these two, in contrast to the 300 of the others.
        for (const std::string edition : {"ostrelle", "dravel"})
            add(edition, std::nullopt, visitSingleMachine);
    }
}

}  // namespace slots::tour
