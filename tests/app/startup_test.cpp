/*
 * Checks what happens between launching the app and its first scene, and how the app recovers
 * after an error. The tests start a bare game that records the lobby and machine scenes it enters,
 * then compare those records with the log, the HTTP requests, the analytics and the dialogs.
 * Several tests call start again on the same device, so the user record and documents left by one
 * launch decide what the next one opens.
 */
#include "content/machine_params.hpp"
#include "scenes/routes/loading.hpp"
#include "support/bare_game.hpp"
#include "widgets/loading_glass_pane_widget.hpp"

namespace slots {
namespace {

using namespace testing;
using Startup = BareGameTest;

TEST(Editions, EachCreatesItsPlayerAndOpensItsFirstScene) {
    // These editions skip the lobby and open their one machine directly; the value is the id of
    // that machine.
    const std::map<std::string_view, std::string> singleMachines{{"ostrelle", "ostrel_wynd"},
                                                                 {"dravel", "dravel"}};
    for (const std::string_view edition : EDITION_IDS) {
        SCOPED_TRACE(edition);
        // A new game for each edition keeps the recorded entries of one from being counted for the
        // next.
        BareGame bare;
        bare.start(edition);
        EXPECT_EQ(bare.app().shared.user.balance, bare.app().edition.startingBalance);
        EXPECT_TRUE(bare.device.files.isFile({platform::Folder::documents, "analytics"}));
        EXPECT_FALSE(bare.find("testBanner"));
        if (!singleMachines.contains(edition)) {
            EXPECT_THAT(bare.lobbyEntries, ElementsAre(Field(&LobbyParams::lobbyNumber, 1)));
            continue;
        }
        EXPECT_THAT(bare.lobbyEntries, IsEmpty());
        ASSERT_THAT(bare.machineEntries, SizeIs(1));
        EXPECT_EQ(bare.machineEntries[0].machine->id, singleMachines.at(edition));
        EXPECT_EQ(bare.machineEntries[0].machine->packName, edition);
        // The expected pack version is 3 for "dravel" and 1 for the other single machine.
        EXPECT_EQ(bare.machineEntries[0].machine->packVersion, edition == "dravel" ? 3 : 1);
    }
}

TEST_F(Startup, CreatesTheServicesInTheirOrderAndAsksTheTimeFirst) {
    start();
    std::vector<std::string> after;
    std::istringstream log(app().loggingService->getCurrentLogBuffer());
    for (std::string line; std::getline(log, line);) {
        // The prefix is 22 characters long, so the name runs from there up to " time". For
        // SOUND_LOADER that word is found at 34, and 34 - 22 gives the 12 characters of the name.
        if (line.starts_with("STARTUP_SCREEN: After "))
            after.push_back(line.substr(22, line.find(" time") - 22));
    }
    EXPECT_THAT(after, ElementsAre("AUDIO_CHANNELS", "SOUND_LOADER", "SOUND_PLAYER", "UNIVERSAL_SOUNDS",
                                   "BONUS_TIMER_SERVICE", "RUNTIME_SYSTEM_EVENT_LISTENER", "JACKPOT_SERVICE",
                                   "NOTIFICATION_SERVICE", "IAP_SERVICE"));
    // Asserted, not just expected, because front on an empty list is undefined.
    ASSERT_THAT(device.http.requests, Not(IsEmpty()));
    EXPECT_THAT(device.http.requests.front().url, HasSubstr("/_ah/api/tarvik_s/v1/currenttime"));
}

TEST_F(Startup, ADevelopmentBuildSaysSo) {
    start("tarvik", {"CURRENT_ENVIRONMENT=DEV"});
    EXPECT_TRUE(find("testBanner"));
}

TEST_F(Startup, OpensTheLastLobbyPageOnlyWhenItsPackIsThere) {
    const auto pageOpenedAfter = [this](int lastUsed) {
        app().userFacadeService->update([&](UserRecord& user) { user.lastUsedLobbyNumber = lastUsed; });
        start();
        // Falling back to page 1 must not overwrite the remembered page, or page 2 could not open
        // once its pack arrives.
        EXPECT_EQ(app().userFacadeService->getUser().lastUsedLobbyNumber, lastUsed);
        return lobbyEntries.back().lobbyNumber;
    };
    // The first start creates the user service that the lambda needs for its update.
    start();
    EXPECT_EQ(pageOpenedAfter(2), 1);
    // The flag file in the documents is what makes page 2 count as present. Page 99 has none, so
    // it falls back to page 1.
    addDocument("resource/lobby_2/2", "success.flag");
    EXPECT_EQ(pageOpenedAfter(2), 2);
    EXPECT_EQ(pageOpenedAfter(99), 1);
}

TEST_F(Startup, OneErrorIsReportedUntilTheAppIsReloaded) {
    expectsErrors = true;
    start();
    const auto fail = [this] { app().stage.dispatch([] { throw std::runtime_error("broken"); }); };
    // The pane is shown before the error so that the test can see the reload take it away.
    app().loadingGlassPaneWidget->show();
    fail();
    // The second failure comes while the first is still unanswered, and adds no report.
    fail();
    EXPECT_EQ(device.analytics.count("ERROR"), 1);
    ASSERT_TRUE(device.dialogs.current());
    EXPECT_EQ(device.dialogs.current()->title, "It's a Bug!");

    device.dialogs.answer("Reload the App");
    run(1s);
    EXPECT_FALSE(device.dialogs.current());
    EXPECT_THAT(lobbyEntries, SizeIs(2));
    EXPECT_FALSE(app().loadingGlassPaneWidget->isShown());
    // The services outlive a reload, so their startup requests are not sent again; just the scenes
    // are entered anew, which makes two lobby entries.
    EXPECT_EQ(device.http.requestCount("currenttime"), 1) << "a reload creates nothing twice";
    EXPECT_EQ(device.http.requestCount("global_variables"), 1);

    // The reload has armed the reporting again, so this failure counts as the second.
    fail();
    EXPECT_EQ(device.analytics.count("ERROR"), 2);
}

TEST_F(Startup, TheLoadingSceneDestroysWhatWasLeftAndPassesTheParametersOn) {
    for (int picture = 1; picture <= 4; ++picture)
        addSheet("tarvik_loading_screens/1/loading" + std::to_string(picture), {"back"}, "@2x.jpg");
    start();
    for (int visit = 0; visit < 30; ++visit) {
        // A weak pointer watches the old view without keeping it alive. If it has not expired
        // after the visit, something still holds the view.
        const std::weak_ptr left = app().scenes.currentScene()->view;
        // The loading scene gets its destination as a parameter, and the lobby number 2 inside it
        // has to reach the lobby unchanged.
        screen().gotoScene(LOADING_SCENE, {LOBBY_SCENE.with({.lobbyNumber = 2})});
        run(1s);
        ASSERT_TRUE(left.expired());
    }
    // One entry comes from the start and thirty from the visits.
    EXPECT_THAT(lobbyEntries, SizeIs(31));
    EXPECT_EQ(lobbyEntries.back().lobbyNumber, 2);
    // A set counts a file once however often it was loaded: the four loading pictures and one
    // other file.
    EXPECT_THAT(std::set(device.renderer.loadedFiles.begin(), device.renderer.loadedFiles.end()),
                SizeIs(4 + 1));
    EXPECT_THAT(app().loggingService->getAppFlowBuffer(),
                HasSubstr(">LOADING_createScene>LOADING_enterScene>LOADING_enterScene_timer1>LOADING_"
                          "exitScene>TEST_destroyScene"));
}

}  // namespace
}  // namespace slots
