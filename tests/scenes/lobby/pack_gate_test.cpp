/*
 * Checks what happens when a tap in the lobby needs a resource pack that is not installed: the
 * request for it, the dialogs on the way and the progress shown. The scripted HTTP service either
 * fails or answers with a small archive after a set delay, and the number of requests shows which
 * steps reached the network.
 */
#include "scenes/lobby/pack_gate.hpp"

#include <gtest/gtest.h>

#include "scenes/routes/pack_download.hpp"
#include "stage/scene_manager.hpp"
#include "tour/thin_install.hpp"

namespace slots {
namespace {

using tour::Harness;

std::string progress(Harness& game) {
    return dynamic_cast<BitmapCounterWidget&>(*game.waitForNode("progressLabel")).text();
}

// Must run before the tap or answer that starts the request. The latency sets how long the
// transfer stays under way.
void publish(Harness& game, Millis latency) {
    const std::string archive = platform::ScriptedZip::archiveOf({{"a.png", std::string(10'000, 'x')}});
    game.device().http.respond("resource_packs/", tour::packReply(archive), latency);
}

TEST(PackGate, OffersSizesToTheNearestTenthOfAMegabyte) {
    // A megabyte is 1,000,000 bytes here. 1,249,999 rounds down to 1.2, 1,250,000 rounds up to
    // 1.3, and a whole number keeps its decimal.
    EXPECT_EQ(lobby::inMegabytes(1'249'999), "1.2");
    EXPECT_EQ(lobby::inMegabytes(1'250'000), "1.3");
    EXPECT_EQ(lobby::inMegabytes(60'000'000), "60.0");
}

TEST(PackGate, WithoutASizeThePlayerRetriesOrGetsTheLobbyBack) {
    Harness game(tour::thinInstall({"kolobok"}));
    game.device().http.fail("resource_packs/");
    game.tap("kolobok");
    EXPECT_EQ(game.waitForAlert().title, "Cannot connect to the server");
    game.answerAlert("Cancel");
    game.wait(500ms);

    game.tap("kolobok");
    game.waitForAlert();
    publish(game, 0ms);
    game.answerAlert("Try again");
    game.waitForOverlay(DOWNLOAD_DIALOG_OVERLAY.name);
    // A tap beside the dialog must not close it; the Cancel button does.
    game.tap({10, 160});
    game.wait(1s);
    EXPECT_EQ(game.overlay(), DOWNLOAD_DIALOG_OVERLAY.name);
    game.tap("cancelBtn");
    game.waitForOverlay("");
    // Two failed requests from the taps and one from trying again. Cancelling the dialog adds
    // none.
    EXPECT_EQ(game.device().http.requestCount("resource_packs/"), 3);
}

TEST(PackGate, AndroidDownloadsAPageWithoutAskingAndTurnsToItOnTheNextTap) {
    Harness game(tour::thinInstall({"lobby_2"}, {.device = "android"}));
    publish(game, 2s);
    game.drag({460, 200}, {20, 200});
    game.wait(2s);
    game.tap("goRightBtn");
    game.waitForOverlay(DOWNLOAD_PROGRESS_OVERLAY.name);
    // Just short of the two seconds of latency, so the progress is read while the transfer is
    // still running.
    game.wait(1900ms);
    EXPECT_EQ(progress(game), "1%");
    game.waitForOverlay("");
    game.wait(1s);
    EXPECT_EQ(game.device().http.requestCount("resource_packs/"), 1);
    // The finished download does not turn the page by itself; that takes another tap on the arrow.
    EXPECT_EQ(game.user().lastUsedLobbyNumber, 1);

    game.tap("goRightBtn");
    EXPECT_EQ(game.device().analytics.count("Lobby_Went_To_Lobby_2"), 1);
}

TEST(DownloadProgress, FollowsTheTransferUpTo100PercentAndCancelsItWhenDestroyed) {
    // The percentage is worked out against the pack size given to the overlay. It may not exceed
    // 100%, and a size of 0 has to stay at 1% with no total to divide by.
    for (const auto& [packSize, expected] : {std::pair{100, "100%"}, {0, "1%"}}) {
        Harness game;
        publish(game, 20s);
        game.showOverlay(DOWNLOAD_PROGRESS_OVERLAY.with({.pack = {"extra", 1}, .packSize = packSize}));
        game.wait(15s);
        EXPECT_EQ(progress(game), expected);
        EXPECT_LE(game.find("downloadBar")->width(), fromArt(832));

        // Only 15 of the 20 seconds have passed, so there is still a transfer for the overlay to
        // cancel as it goes.
        game.app().scenes.hideOverlay();
        game.waitForOverlay("");
        EXPECT_EQ(game.device().http.cancelled.size(), 1);
    }
}

}  // namespace
}  // namespace slots
