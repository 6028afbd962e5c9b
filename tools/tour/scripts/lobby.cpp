/*
 * Walks through the lobby: its wall of machines, the way into a machine and back, a pack download,
 * the settings, the VIP room and the pages of four editions. The scripts drive the game by taps
 * and drags on named nodes, and wait for a scene or overlay name before they go on. An empty
 * overlay name stands for no overlay being open. lobbyScripts gives the plays their launches, and
 * the launch decides which edition, level or points a play meets.
 */
#include "scenes/routes/lobby.hpp"

#include <fmt/format.h>

#include "content/lobby_pages.hpp"
#include "scenes/routes/loading.hpp"
#include "scenes/routes/machine.hpp"
#include "scenes/routes/pack_download.hpp"
#include "scenes/routes/settings.hpp"
#include "scenes/routes/vip_room.hpp"
#include "stage/node.hpp"
#include "tour/script.hpp"
#include "tour/thin_install.hpp"

namespace slots::tour {
namespace {

// Drags 440 units to the left, from x 460 to x 20, then waits for the wall to come to rest before
// a picture is taken.
void swipeLeft(Harness& game) {
    game.drag({460, 200}, {20, 200});
    game.wait(2s);
}

// The lobby is both the scene left and the scene reached, so the loading scene is awaited first.
// Without that step the wait for the lobby could end on the old page.
void turnPage(Harness& game, const char* arrow) {
    game.tap(arrow);
    game.waitForScene(LOADING_SCENE.name);
    game.waitForScene(LOBBY_SCENE.name);
}

void walkTheWall(Harness& game) {
    game.wait(1s);
    game.picture("left-end");
    game.drag({400, 200}, {110, 200}, 3s);
    game.wait(2s);
    game.picture("middle");
    game.tap("tavern");
    game.wait(1s);
    game.expect(game.sees("tavernLock"), "a locked machine to keep the player out");
    swipeLeft(game);
    game.picture("right-end");
    turnPage(game, "goRightBtn");
    game.picture("next-page");
    turnPage(game, "goLeftBtn");
    game.picture("back-at-the-right-end");
}

void visitMachine(Harness& game, const std::string& id, std::string_view scene) {
    game.tap(id);
    // A short wait, so that the picture catches the lever while the lobby is still on the screen.
    game.wait(200ms);
    game.picture("lever-down");
    game.waitForScene(scene);
    game.picture("machine");
    game.tap("lobbyBtn");
    game.waitForScene(LOBBY_SCENE.name);
    game.picture("back");
}

void switchEverySetting(Harness& game) {
    game.tap("settingsBtn");
    game.waitForOverlay(SETTINGS_OVERLAY.name);
    game.picture("on");
    // One tap on each of the four switches turns it over from the state in the "on" picture.
    for (const char* button : {"musicBtn", "effectsBtn", "fastPlayBtn", "notificationsBtn"}) game.tap(button);
    game.picture("off");
    game.tap("closeBtn");
    game.waitForOverlay("");
}

void visitVipRoom(Harness& game) {
    game.tap("statusBtn");
    game.waitForOverlay(VIP_ROOM_OVERLAY.name);
    game.picture("status");
    game.tap("benefitsBtn");
    game.picture("benefits");
    game.tap("infoBtn");
    game.picture("info");
    game.tap("closeBtn");
    game.waitForOverlay("");
}

void downloadMachine(Harness& game) {
    const std::string archive =
        platform::ScriptedZip::archiveOf({{"machine.png", std::string(1'250'000, 'x')}});
    // The reply must be in place before the tap that leads to the request. Its 4s outlast the 3s
    // wait below, which leaves the progress overlay open for its picture.
    game.device().http.respond("resource_packs/kolobok", packReply(archive), 4s);
    game.tap("kolobok");
    game.waitForOverlay(DOWNLOAD_DIALOG_OVERLAY.name);
    game.picture("question");
    game.tap("downloadBtn");
    game.waitForOverlay(DOWNLOAD_PROGRESS_OVERLAY.name);
    game.wait(3s);
    game.picture("progress");
    // Nothing is tapped here: the progress overlay has to close by itself when the download ends.
    game.waitForOverlay("");
}

void showEveryPage(Harness& game) {
    // Pages count from 1 up to and including count(), and each gives two pictures, such as
    // "page-1-left" and "page-1-right".
    for (int page = 1; page <= game.app().lobbyPages->count(); ++page) {
        game.gotoScene(LOADING_SCENE.with({LOBBY_SCENE.with({.lobbyNumber = page})}));
        game.waitForScene(LOBBY_SCENE.name);
        game.picture(fmt::format("page-{}-left", page));
        swipeLeft(game);
        game.picture(fmt::format("page-{}-right", page));
    }
}

}  // namespace

void lobbyScripts(Scripts& scripts) {
    scripts.add("lobby/wall", {}, walkTheWall);
    scripts.add("lobby/classic_machine", {},
                [](Harness& game) { visitMachine(game, "kolobok", CLASSIC_MACHINE_SCENE.name); });
    scripts.add("lobby/video_machine", {.edition = "ombrel"},
                [](Harness& game) { visitMachine(game, "zuze_revedid", VIDEO_MACHINE_SCENE.name); });
    scripts.add("lobby/download", thinInstall({"kolobok"}), downloadMachine);
    scripts.add("lobby/settings", {}, switchEverySetting);
    for (const int points : {120, 7350, 31000, 60000}) {
        // The points are captured by value, as the loop variable is gone when the script runs. 120
        // points give "lobby/vip_room_120".
        scripts.add(fmt::format("lobby/vip_room_{}", points),
                    {.save = [points](UserRecord& user) { user.statusPoints = points; }}, visitVipRoom);
    }
    for (const std::string edition : {"tarvik", "ombrel", "dusmane", "calvoro"}) {
        scripts.add("lobby/pages_" + edition,
                    {.edition = edition, .level = 150, .balance = Credits{2'500'000'000}}, showEveryPage);
    }
}

}  // namespace slots::tour
