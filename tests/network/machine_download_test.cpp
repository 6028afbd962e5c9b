/*
 * Drives the lobby's download overlays by taps while the pack comes from the loopback site, whose
 * line can be sound, endless or cut. The test sets the line before it starts a download, and the
 * server's threads read it for each request and chunk. Helpers carry the flow from the first tap
 * to the progress overlay, through a failure alert, and back to the lobby. Waits on the network
 * poll in real time.
 */
#include <gmock/gmock.h>

#include "bake/core/archives.hpp"
#include "network/loopback_site.hpp"
#include "scenes/routes/lobby.hpp"
#include "scenes/routes/machine.hpp"
#include "scenes/routes/pack_download.hpp"
#include "services/packs/resource_pack_service.hpp"
#include "tour/thin_install.hpp"

namespace slots {
namespace {

const Pack PACK{"kolobok", 1};
constexpr auto ARCHIVE = "resource_packs/kolobok_1@2x.zip";

/// A thin install that fetches a machine through the lobby's overlays, over real HTTP.
class MachineDownload : public testing::Test, public LoopbackSite {
protected:
    enum class Line { sound, endless, cut };

    // The order matters: the handler must be set before the site opens, and the game needs the
    // address that opening yields.
    MachineDownload() {
        publishBakedPack();
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& reply) {
            // Requests other than GET are answered from the folder even on a bad line, so just the
            // transfer itself is disturbed.
            if (line == Line::sound || request.method != "GET")
                return httplib::Server::HandlerResponse::Unhandled;
            // The reply promises 100 MB but sends 2 bytes every 5 ms, so an endless transfer
            // cannot finish within a test. On a cut line the first chunk goes out, and the second
            // call returns false, which breaks the connection.
            reply.set_content_provider(100'000'000, "application/zip",
                                       [this](size_t sent, size_t, auto& sink) {
                                           std::this_thread::sleep_for(5ms);
                                           return (sent == 0 || line == Line::endless) && sink.write("PK", 2);
                                       });
            return httplib::Server::HandlerResponse::Handled;
        });
        open();
        game.emplace(tour::thinInstall(
            {PACK.name}, {.settings = {"PACK_STORAGE_URL=" + address}, .backends = realNetwork()}));
    }
    ~MachineDownload() override {
        // Ends an endless reply at its next chunk; otherwise close would wait for a worker that is
        // still sending.
        line = Line::sound;
        close();
    }

    void publishBakedPack() {
        bake::writeArchive(platform::defaultResourceFolder() / PACK.folder(), 2, site.path());
    }

    /// The network runs on real time, which the game would otherwise outrun.
    void waitUntil(const std::function<bool()>& condition) {
        game->waitUntil([&] {
            std::this_thread::sleep_for(3ms);
            return condition();
        });
    }
    void startDownload() {
        game->tap("kolobok");
        waitUntil([&] { return game->overlay() == DOWNLOAD_DIALOG_OVERLAY.name; });
        game->settle();
        game->tap("downloadBtn");
        game->waitForOverlay(DOWNLOAD_PROGRESS_OVERLAY.name);
    }
    void answerFailure(const std::string& button) {
        waitUntil([&] { return game->device().dialogs.current() != nullptr; });
        EXPECT_EQ(game->waitForAlert().title, "Internet connection is not available");
        EXPECT_FALSE(hasPack());
        // The line is mended before the alert is answered, because "Try again" starts the next
        // transfer.
        line = Line::sound;
        game->answerAlert(button);
    }
    void waitForLobby() {
        waitUntil([&] { return game->overlay().empty(); });
        // The extra two seconds show that a finished download does not enter the machine by
        // itself.
        game->wait(2s);
        EXPECT_EQ(game->scene(), LOBBY_SCENE.name);
    }
    bool hasPack() { return game->app().resourcePackService->checkIfPackExistsOnDevice(PACK); }

    // Atomic because a test changes it while the server's threads may be reading it.
    std::atomic<Line> line = Line::sound;
    std::optional<tour::Harness> game;
};

TEST_F(MachineDownload, TheNextTapEntersTheDownloadedMachine) {
    startDownload();
    waitForLobby();
    game->tap("kolobok");
    game->waitForScene(CLASSIC_MACHINE_SCENE.name);
}

TEST_F(MachineDownload, CancelLeavesNothingBehind) {
    line = Line::endless;
    startDownload();
    // Cancelling after the first progress makes sure that a transfer is under way and has
    // something to clean up.
    waitUntil([&] { return game->device().console.printed("status = progress"); });
    game->tap("cancelBtn");
    waitForLobby();
    EXPECT_FALSE(hasPack());
    EXPECT_THAT(game->device().files.list({platform::Folder::temporary, ""}), testing::IsEmpty());
}

TEST_F(MachineDownload, ALostConnectionCanBeRetried) {
    line = Line::cut;
    startDownload();
    answerFailure("Try again");
    waitForLobby();
    EXPECT_TRUE(hasPack());
}

TEST_F(MachineDownload, ACorruptArchiveFailsLikeATransferAndThePackStaysMissing) {
    // A zip archive keeps its directory at the end, so the first 1000 bytes arrive as a complete
    // transfer but cannot be unpacked.
    std::filesystem::resize_file(site.path() / ARCHIVE, 1000);
    startDownload();
    answerFailure("Cancel");
    waitForLobby();
    EXPECT_FALSE(hasPack());

    // The whole archive is put back and the download started from the lobby again, to show that
    // the failed attempt does not block a new one.
    publishBakedPack();
    startDownload();
    waitForLobby();
    EXPECT_TRUE(hasPack());
}

}  // namespace
}  // namespace slots
