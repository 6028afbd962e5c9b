/*
 * Drives the lobby by taps and drags and checks where its wall of machines stands, which scenes
 * its buttons lead to and what the time and page bonuses show or pay. The wall's position is
 * measured through the screen position of a machine on it, before and after a trip to another
 * scene. Scenes named in blankScenes are replaced by empty ones where the test needs no more than
 * the arrival. Several tests restart the app to tell what is saved from what lives only in memory.
 */
#include "scenes/routes/lobby.hpp"

#include <gmock/gmock.h>

#include "content/machine_catalogue.hpp"
#include "scenes/routes/buffs.hpp"
#include "scenes/routes/loading.hpp"
#include "scenes/routes/machine.hpp"
#include "scenes/routes/store.hpp"
#include "scenes/routes/wheel.hpp"
#include "services/jackpot_service.hpp"
#include "services/time/bonus_timer_service.hpp"
#include "stage/scene_manager.hpp"
#include "tour/classic_play.hpp"
#include "tour/harness.hpp"
#include "tour/video_play.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots {
namespace {

using tour::Harness;

const std::string MACHINE{CLASSIC_MACHINE_SCENE.name};
const std::string WHEEL{WHEEL_SCENE.name};

// Machines move with the wall, so the difference between two readings of one machine is the
// distance the wall has scrolled.
double screenX(Harness& game, const char* node) {
    return game.find(node)->localToContent().x;
}

// Waits for the node first. The cast to a reference throws if the node is some other kind of
// widget, so a wrong name ends the test instead of comparing an empty text.
std::string shown(Harness& game, const char* counter) {
    return dynamic_cast<BitmapCounterWidget&>(*game.waitForNode(counter)).text();
}

// Returns by way of the loading scene, with the lobby as the destination it carries.
void comeBack(Harness& game) {
    game.gotoScene(LOADING_SCENE.with({LOBBY_SCENE.with({})}));
    game.waitForScene(LOBBY_SCENE.name);
}

void tapArrow(Harness& game, const char* arrow) {
    game.tap(arrow);
    // A page turn leaves the lobby for the loading scene and enters it again. Without this wait
    // the next one could be met by the lobby that is just being left.
    game.waitForScene(LOADING_SCENE.name);
    game.waitForScene(LOBBY_SCENE.name);
}

TEST(Lobby, LeftWhileItsPaneIsUpTakesTouchesAgainOnItsReturn) {
    Harness game;
    game.tap("statusBtn");
    game.wait(100ms);
    // Leaves 100 ms after the status button was tapped, without closing the pane, so the lobby has
    // to accept touches again by itself when it returns.
    game.gotoScene(WHEEL_SCENE.with({}));
    game.wait(1s);
    game.tap("lobbyBtn");
    game.waitForScene(LOBBY_SCENE.name);
    game.tap("settingsBtn");
    game.waitForOverlay("scenes.popups.settings", 2s);
}

TEST(Lobby, OnlyATapOnAnOpenMachineLeadsInAndTheWallWaitsWhereItStood) {
    Harness game({.blankScenes = {MACHINE}});
    const auto& analytics = game.device().analytics;
    // Neither a tap on a machine that still shows its level nor a drag that begins on a machine
    // may count as a click.
    game.tap("alpinist");
    game.drag("zarizod_iru", {200, 200}, 2s);
    game.wait(2s);
    EXPECT_EQ(shown(game, "alpinistLevel"), "2");
    EXPECT_EQ(analytics.count("Lobby_Clicked_On_Machine"), 0);

    const double left = screenX(game, "kolobok");
    EXPECT_LT(left, 60);
    game.tap("kolobok");
    // The second tap falls in the 300 ms in which the lobby is still the current scene. The single
    // lever sound shows that it started nothing.
    game.tap("zarizod_iru");
    game.wait(300ms);
    EXPECT_EQ(game.scene(), LOBBY_SCENE.name);
    game.waitForScene(MACHINE);
    EXPECT_EQ(game.device().audio.timesPlayed("lobby_lever_down"), 1);
    EXPECT_FALSE(game.device().audio.isSounding("lobby_background_music"));
    const auto event =
        std::ranges::find(analytics.events, "Lobby_Goto_Machine_", [](auto& e) { return e.name; });
    // An assertion that ends the test, because the next check dereferences the iterator.
    ASSERT_NE(event, analytics.events.end());
    EXPECT_EQ(*event->parameters.find("machineNumber"), Json("0001"));

    comeBack(game);
    EXPECT_DOUBLE_EQ(screenX(game, "kolobok"), left);
    EXPECT_TRUE(game.device().audio.isSounding("lobby_background_music"));
    EXPECT_EQ(game.device().audio.timesPlayed("lobby_background_noise"), 1);
    game.restart();
    // A restart forgets the scrolled position: the machine is back at 73.6, whereas the drag had
    // left it below 60.
    EXPECT_NEAR(screenX(game, "kolobok"), 73.6, 1e-6);
}

// Whatever reads the record afresh into the shared copy forgets the wall: a spin, or the store's credits
// page.
TEST(Lobby, TheWallWaitsOnlyThroughAVisitThatReadsNoFreshRecord) {
    // One edition per kind of machine scene, each with the losing matrix that fits its reels.
    // Where hasCharms is false the charms overlay is left out.
    struct Case {
        const char* edition;
        const char* machine;  // the third on the first page
        Matrix noWin;
        bool hasCharms;
    };
    for (const Case& kind : {Case{"tarvik", "alpinist", tour::classic_play::NO_WIN, true},
                             Case{"ombrel", "asia", tour::video_play::NO_WIN, false}}) {
        SCOPED_TRACE(kind.machine);
        Harness game({.edition = kind.edition, .level = 30});
        const std::string scene{machineDestination(game.app().machineCatalogue->get(kind.machine)).name};
        const double start = screenX(game, kind.machine);
        // Kept outside the lambda so that the checks can compare the position on return with the
        // one from the latest drag.
        double dragged = 0;
        // Drags the wall, enters the machine, runs the given action there and returns to the
        // lobby. The result is the machine's position after the return.
        const auto visit = [&](const std::function<void()>& inTheMachine) {
            game.drag(kind.machine, {200, 200}, 2s);
            game.wait(2s);
            dragged = screenX(game, kind.machine);
            // The drag must move the wall by more than 100, or the checks could not tell a
            // remembered position from the starting one.
            EXPECT_LT(dragged, start - 100);
            game.tap(kind.machine);
            game.waitForScene(scene);
            inTheMachine();
            game.tap("lobbyBtn");
            game.waitForScene(LOBBY_SCENE.name);
            return screenX(game, kind.machine);
        };

        // A spin makes the wall start afresh, even when it wins nothing.
        EXPECT_NEAR(visit([&] {
                        tour::machine_play::spin(game, kind.noWin);
                        tour::machine_play::waitUntilIdle(game);
                    }),
                    start, 1e-6);
        EXPECT_NEAR(visit([&] {
                        game.tap("storeBtn");
                        game.waitForOverlay(STORE_OVERLAY.name);
                        game.tap("closeBtn");
                        game.waitForOverlay("");
                    }),
                    start, 1e-6);
        // The result is stored first because visit changes dragged, and the order in which the
        // arguments of one call are evaluated is not fixed.
        const double back = visit([] {});
        EXPECT_NEAR(back, dragged, 1e-6);
        if (kind.hasCharms) {
            // The charms overlay's buy-more button opens the store on its charms page.
            const double afterCharms = visit([&] {
                game.tap("buffsBtn");
                game.waitForOverlay(BUFFS_OVERLAY.name);
                game.tap("buyMoreBtn");
                game.waitForOverlay(STORE_OVERLAY.name);
                game.tap("closeBtn");
                game.waitForOverlay("");
            });
            EXPECT_NEAR(afterCharms, dragged, 1e-6);
        }
    }
}

TEST(Lobby, TheArrowsTurnThePageWhichIsRemembered) {
    Harness game;
    EXPECT_FALSE(game.sees("goLeftBtn"));
    // Scrolls to the far side of the wall, where the right arrow is.
    game.drag({460, 200}, {20, 200});
    game.wait(2s);
    tapArrow(game, "goRightBtn");
    EXPECT_NEAR(screenX(game, "robinson"), 126.4, 1e-6);

    game.restart();
    // The left arrow is absent on the first page, so finding it right after the restart shows that
    // the second page was remembered.
    tapArrow(game, "goLeftBtn");
    EXPECT_NEAR(screenX(game, "strawberries"), 297.6, 1e-6);
    EXPECT_EQ(game.user().lastUsedLobbyNumber, 1);
}

TEST(Lobby, ASwipeFromTheWheelMovesTheWallAndATapOpensTheWheel) {
    Harness game({.blankScenes = {WHEEL}});
    game.drag("wheelBtn", {20, 80}, 100ms);
    // Read at the moment of release. The wall must then glide at least 50 further, and the swipe
    // must not count as a tap on the wheel button it began on.
    const double released = screenX(game, "kolobok");
    game.wait(2s);
    EXPECT_LT(screenX(game, "kolobok"), released - 50);
    EXPECT_EQ(game.scene(), LOBBY_SCENE.name);

    game.tap("wheelBtn");
    game.waitForScene(WHEEL);
    // Goes straight back to the lobby, so the second tap also checks that the button works again
    // after a first use.
    game.gotoScene(LOBBY_SCENE.with({}));
    game.tap("wheelBtn");
    game.waitForScene(WHEEL);
}

TEST(Lobby, LeavesTheNextScenesJackpotListenerAlone) {
    Harness game({.blankScenes = {MACHINE}});
    game.gotoScene(CLASSIC_MACHINE_SCENE.with({}));
    int ticks = 0;
    game.app().jackpotService->setListener([&](Credits) { ++ticks; });
    // Destroys the lobby, which was still held after the change of scene. Its cleanup must not
    // remove the listener that was set after it was left, so the ticks have to go on.
    game.app().scenes.removeAll();
    game.wait(1s);
    EXPECT_FALSE(game.app().scenes.isAlive(LOBBY_SCENE.name));
    EXPECT_GT(ticks, 10);
}

TEST(Lobby, TheTimeBonusCountsBlinksOrIsOffline) {
    Harness game;
    game.wait(1s);
    BonusTimerService& timer = *game.app().bonusTimerService;
    // 360,061 seconds are 100 hours, 1 minute and 1 second. The hours run past 99 and are not
    // turned into days.
    timer.setSecondsLeft(100 * 3600 + 61);
    EXPECT_EQ(shown(game, "timeBonusLabel"), "100:01:01");

    timer.setSecondsLeft(0);
    EXPECT_FALSE(game.sees("timeBonusLabel"));
    // At zero the countdown gives way to a label that changes between shown and hidden, sampled
    // every 570 ms.
    for (const bool visible : {true, false, true}) {
        EXPECT_EQ(game.sees("timeBonusGetBonusLabel"), visible);
        game.wait(570ms);
    }
    // An empty value means that the time left is unknown, which is a different state from zero and
    // has its own label.
    timer.setSecondsLeft(std::nullopt);
    game.wait(600ms);
    EXPECT_TRUE(game.sees("timeBonusOfflineLabel"));
    EXPECT_FALSE(game.sees("timeBonusGetBonusLabel"));
}

TEST(Lobby, TheVkBonusIsPaidOnce) {
    Harness game({.settings = {"VISIT_US_VK_URL=https://example.org/vk"}, .balance = Credits{50}});
    const auto answer = [&](std::size_t button) {
        game.tap("vkButton");
        game.answerAlert(game.waitForAlert().buttons.at(button));
        game.wait(1s);
    };
    // The first button declines: the balance stays at 50 and no page is opened.
    answer(0);
    EXPECT_EQ(game.user().balance, 50);
    answer(1);
    EXPECT_EQ(shown(game, "balanceLabel"), "1,050");

    game.restart();
    // Once the bonus is paid the button opens the page without asking. The two recorded pages are
    // this one and the one from the accepted alert.
    game.tap("vkButton");
    EXPECT_EQ(game.user().balance, 1050);
    EXPECT_THAT(game.device().pages.urls,
                testing::ElementsAre("https://example.org/vk", "https://example.org/vk"));
}

}  // namespace
}  // namespace slots
