/*
 * Runs the app's time, remote variable and pack services against the loopback site. The fixture
 * starts the server in its constructor, and a test then starts the app with the three service
 * addresses set to that site. Answers arrive through callbacks while runUntil drives the app, so
 * the helpers wait there and hand back plain results. A pack passes through download and then
 * extraction, and both the device's files and the site outlive a restart of the app.
 */
#include "network/loopback_site.hpp"
#include "services/cloud_variable_service.hpp"
#include "services/packs/resource_pack_service.hpp"
#include "services/time/real_prizes_timer_service.hpp"
#include "support/bare_game.hpp"

namespace slots {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Status = PackDownloadStatus::Status;

const Pack PACK{"tarvik_loading_screens", 1};
constexpr auto ARCHIVE = "resource_packs/tarvik_loading_screens_1@2x.zip";

/// The app against a web folder on this machine, over real HTTP.
class Loopback : public Test, public LoopbackSite, public BareGame {
protected:
    Loopback() : BareGame(realNetwork()) {
        // Set before the server opens. It counts and then declines the request, so the mounted
        // folder still gives the answer.
        server.set_pre_routing_handler(
            [this](const httplib::Request& request, httplib::Response& /*response*/) {
                if (request.get_header_value("Pragma") == "no-cache") ++uncachedRequests;
                return httplib::Server::HandlerResponse::Unhandled;
            });
        open();
    }
    // The server must stop here, before the members go, because its handler uses the counter.
    ~Loopback() override { close(); }

    void startOnline() {
        start("tarvik",
              {"TIME_SERVICE_URL=" + address, "CLOUD_STORE_URL=" + address, "PACK_STORAGE_URL=" + address});
    }
    /// Bakes one sheet of the pack. The app gets its descriptor, and the site the archive.
    void bakePack() {
        const fs::path build = platform::defaultResourceFolder();
        // Baking one sheet keeps the archive small. The canonical path resolves links first, so a
        // linked data folder leads to the project that really holds it.
        const std::string command = fmt::format(
            "'{}' --project '{}' --out '{}' --archives '{}' --only {}/loading1 --jobs 1",
            (build / "bin/slots-bake").string(), fs::canonical(build / "data").parent_path().string(),
            baked.path().string(), site.path().string(), PACK.name);
        // A failed assertion leaves this function but not the test, which is why the caller checks
        // for fatal failures.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::string descriptor = PACK.folder() + "/loading1.json";
        device.addResource(descriptor, platform::readWholeFile(baked.path() / descriptor).value());
    }

    // Real transfers need real time, so the limit of 60 seconds is on the wall clock and not on
    // the game's. The condition is asked once more at the end, and false means that the time ran
    // out.
    bool runUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            run();
            std::this_thread::sleep_for(200us);
        }
        return condition();
    }
    std::optional<std::int64_t> packSize() {
        // The list tells an answer without a size from no answer yet. If none comes in time, at(0)
        // throws and the test fails.
        std::vector<std::optional<std::int64_t>> answers;
        app().resourcePackService->getPackSize(PACK, [&](auto size) { answers.push_back(size); });
        runUntil([&] { return !answers.empty(); });
        return answers.at(0);
    }
    std::vector<Status> download() {
        std::vector<Status> told;
        app().resourcePackService->downloadPackToTemporaryDirectory(
            PACK, [&](auto now) { told.push_back(now.status); });
        // The statuses are gathered until one of the two final ones arrives, so a test can check
        // the order as well as the outcome.
        runUntil(
            [&] { return !told.empty() && (told.back() == Status::ended || told.back() == Status::error); });
        return told;
    }
    std::optional<PackExtraction> extract() {
        // Stays empty if no result comes in time, which equals neither ok nor error.
        std::optional<PackExtraction> result;
        app().resourcePackService->extractDownloadedPackToDocumentsDirectory(
            PACK, [&](auto told) { result = told; });
        runUntil([&] { return result.has_value(); });
        return result;
    }
    bool hasPack() { return app().resourcePackService->checkIfPackExistsOnDevice(PACK); }

    platform::TemporaryFolder baked;
    // Atomic because the server's threads count while the test reads.
    std::atomic<int> uncachedRequests = 0;
};

TEST_F(Loopback, TheTimeAndTheRemoteVariableArriveOnceTheServerHasThem) {
    startOnline();
    // The site is still empty, so both requests must fail first. What follows then shows that the
    // app asks again by itself.
    ASSERT_TRUE(runUntil([&] {
        return device.console.printed("onGetTime, time = none") &&
               device.console.printed("Error while getting [");
    }));

    const std::int64_t boundary = DATE_09_06_2014_00_00_00_MOSCOW_TIME_IN_SECONDS;
    // The three zeros turn seconds into milliseconds. The time lies 5000 seconds before the
    // boundary, and the service is expected to report 4999.
    publish("_ah/api/tarvik_s/v1/currenttime", fmt::format(R"({{"time": "{}000"}})", boundary - 5000));
    ASSERT_TRUE(runUntil([&] { return app().realPrizesTimerService->getSecondsLeft().has_value(); }));
    EXPECT_EQ(app().realPrizesTimerService->getSecondsLeft(), 4999);

    // The value ends in a line break, as a text file does, and must still be read as true.
    publish("global_variables/" + app().constants.CURRENT_IOS_REVIEW_MODE_VARIABLE_NAME + ".txt", "true\n");
    EXPECT_TRUE(runUntil([&] { return app().cloudVariableService->isInReviewMode(); }));
    EXPECT_GE(uncachedRequests, 2);
}

TEST_F(Loopback, ABakedPackIsDownloadedAndShown) {
    ASSERT_NO_FATAL_FAILURE(bakePack());
    startOnline();
    EXPECT_FALSE(hasPack());
    EXPECT_EQ(packSize(), fs::file_size(site.path() / ARCHIVE));
    const std::vector<Status> told = download();
    EXPECT_THAT(told, Contains(Status::progress));
    EXPECT_EQ(told.at(0), Status::began);
    ASSERT_EQ(told.back(), Status::ended);
    ASSERT_EQ(extract(), PackExtraction::ok);

    // The second start stands for a new launch: the pack must be found in the documents folder,
    // and its sheet must load from there.
    startOnline();
    EXPECT_TRUE(hasPack());
    EXPECT_TRUE(screen().getJPGImageSheet(PACK, "loading1").has("back"));
    // Compared inside EXPECT_TRUE so that a mismatch does not print the whole image.
    const std::string image = PACK.folder() + "/loading1@2x.jpg";
    EXPECT_TRUE(device.files.read({platform::Folder::documents, image}) ==
                platform::readWholeFile(baked.path() / image));
}

TEST_F(Loopback, AMissingOrBrokenArchiveIsAnError) {
    startOnline();
    EXPECT_EQ(packSize(), std::nullopt);
    EXPECT_EQ(download().back(), Status::error);
    EXPECT_THAT(device.files.list({platform::Folder::temporary, ""}), IsEmpty());

    // A page in place of the archive is a complete transfer, so the download ends well and the
    // extraction has to find the error.
    publish(ARCHIVE, "<html>Please log in to the hotel's network</html>");
    EXPECT_EQ(download().back(), Status::ended);
    EXPECT_EQ(extract(), PackExtraction::error);
    EXPECT_FALSE(hasPack());
}

}  // namespace
}  // namespace slots
