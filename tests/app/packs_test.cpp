/*
 * Tests how resource packs are found, named for download, unpacked and read as image sheets. The
 * fixture puts an archive where the downloader would leave it, runs the extraction to its end and
 * lists the files installed. The device's files, resources and faults are simulated, so tests can
 * place art in either location or make a chosen file operation fail. A marker file decides whether
 * a downloaded pack counts as present.
 */
#include "platform/json_reader.hpp"
#include "services/packs/image_sheet_service.hpp"
#include "services/packs/resource_pack_service.hpp"
#include "support/bare_game.hpp"

namespace slots {
namespace {

using namespace testing;
using platform::Folder;
using platform::ScriptedZip;

const Pack PACK{"alpinist", 2};

class Packs : public BareGameTest {
protected:
    ResourcePackService& packs() { return *app().resourcePackService; }
    void putArchive(const std::string& bytes) {
        device.files.write({Folder::temporary, "tmp-downloaded-pack.zip"}, bytes);
    }
    // Stays empty if the callback is never called. The callback writes to a local variable, so
    // run() has to finish the work before the return.
    std::optional<PackExtraction> extract() {
        std::optional<PackExtraction> result;
        packs().extractDownloadedPackToDocumentsDirectory(PACK, [&](PackExtraction told) { result = told; });
        run();
        return result;
    }
    std::vector<std::string> installed() {
        std::vector<std::string> names;
        for (const auto& entry : device.files.list({Folder::documents, PACK.folder()}))
            names.push_back(entry.name);
        return names;
    }
    std::string sourceOf(const stage::ImageSheet& sheet) {
        // Needs a frame named "a" in the sheet. The cast throws if the texture is not the headless
        // renderer's.
        return dynamic_cast<const platform::HeadlessRenderer::Picture&>(*sheet.frame("a").texture).source;
    }

    const std::string goodArchive = ScriptedZip::archiveOf({{"a@2x.png", "art"}, {"b.wav", "sound"}});
};

TEST_F(Packs, APackIsThereWithBuiltInArtOrADownloadedMarker) {
    start();
    device.addResource("resource/alpinist/2/symbols.json");
    addDocument(PACK.folder(), "symbols@2x.png");
    // A built-in description and downloaded art are not enough without the marker.
    EXPECT_FALSE(packs().checkIfPackExistsOnDevice(PACK));
    addDocument(PACK.folder(), "success.flag");
    EXPECT_TRUE(packs().checkIfPackExistsOnDevice(PACK));
    EXPECT_FALSE(packs().checkIfPackExistsOnDevice({"alpinist", 3}));
    EXPECT_TRUE(packs().checkIfPackExistsOnDevice({"universal", 1}));
}

TEST(AndroidPacks, TheBuildsListSaysWhichAreBuiltIn) {
    BareGame bare({.device = "android"});
    bare.start("tarvik", {"GOOGLE_RESOURCE_PACKS=resource/alpinist/2"});
    EXPECT_TRUE(bare.app().resourcePackService->checkIfPackExistsOnDevice(PACK));
    // The default device has this pack built in, but here only the packs on the list count.
    EXPECT_FALSE(bare.app().resourcePackService->checkIfPackExistsOnDevice({"universal", 1}));
}

TEST_F(Packs, TheArchivesNameHasTheDensity) {
    start("tarvik", {"PACK_STORAGE_URL=https://packs.example"});
    EXPECT_EQ(packs().composePackUrlFromParams(PACK),
              "https://packs.example/resource_packs/alpinist_2@2x.zip");
    device.device.pixelWidth = 320;
    // At 320 pixels the density is left out, but the "@" stays in the name.
    EXPECT_THAT(packs().composePackUrlFromParams(PACK), EndsWith("/alpinist_2@.zip"));
}

TEST_F(Packs, AnExtractionReplacesTheFolderAndCleansUp) {
    start();
    // Left from an earlier installation; it must be gone afterwards, not mixed with the new files.
    addDocument(PACK.folder() + "/old", "stale.png");
    putArchive(goodArchive);
    EXPECT_EQ(extract(), PackExtraction::ok);
    EXPECT_THAT(installed(), ElementsAre("a@2x.png", "b.wav", "success.flag"));
    EXPECT_EQ(device.files.read({Folder::documents, PACK.folder() + "/b.wav"}), "sound");
    // As many as the files installed, with the marker among them.
    EXPECT_THAT(device.files.excludedFromBackup, SizeIs(3));
    EXPECT_THAT(device.files.list({Folder::temporary, ""}), IsEmpty());
}

TEST_F(Packs, ABadArchiveIsAnErrorAndLeavesNothing) {
    start();
    std::vector<std::string> archives{"<html>Not found</html>", ScriptedZip::archiveOf({})};
    // These names climb out of the folder, are absolute, lie in a subfolder, use a backslash or
    // pose as the marker. Each follows a good file, so an extraction that stops halfway without
    // cleaning up would be noticed.
    for (const char* name : {"../../analytics", "/etc/passwd", "folder/a.png", "..\\a.png", "success.flag"})
        archives.push_back(ScriptedZip::archiveOf({{"a.png", "art"}, {name, "evil"}}));
    for (const std::string& archive : archives) {
        putArchive(archive);
        EXPECT_EQ(extract(), PackExtraction::error) << archive;
        EXPECT_THAT(installed(), IsEmpty()) << archive;
        EXPECT_THAT(device.files.list({Folder::temporary, ""}), IsEmpty()) << archive;
    }
}

TEST_F(Packs, WhicheverFileOperationFailsThePackIsWholeOrMissing) {
    start();
    int errors = 0;
    // Fails the first file operation, then the second, and so on. The loop ends when a fault was
    // set but never struck, which means that the extraction has fewer operations than `change`.
    for (int change = 1; change == 1 || device.faults.struck(); ++change) {
        device.faults.clear();
        putArchive(goodArchive);
        // Set after the archive is written, so that the count starts with the extraction and not
        // with the test's own write.
        device.faults.failAt(change);
        // A fault may strike and the extraction still succeed; the pack must then be complete.
        if (extract() == PackExtraction::ok) {
            EXPECT_THAT(installed(), ElementsAre("a@2x.png", "b.wav", "success.flag")) << change;
        } else {
            ++errors;
            EXPECT_FALSE(packs().checkIfPackExistsOnDevice(PACK)) << change;
        }
    }
    EXPECT_GE(errors, 4) << "the folder, both files and the marker";
}

TEST_F(Packs, ASheetComesInTheBestDensityDownloadedFirst) {
    // A screen this wide can use the "@4x" art added at the end of the test.
    device.device.pixelWidth = 1536;
    device.device.pixelHeight = 2048;
    addSheet("alpinist/2/s", {"a"}, ".png");
    start();
    // Asks for the sheet again on each call, so that art added in between is taken into account.
    const auto source = [this] { return sourceOf(app().imageSheets->getImageSheet(PACK, "s")); };
    EXPECT_THAT(source(), EndsWith("/s.png"));
    device.addResource("resource/alpinist/2/s@2x.png");
    EXPECT_THAT(source(), EndsWith("resources/resource/alpinist/2/s@2x.png"));
    addDocument(PACK.folder(), "s@2x.png");
    // At equal density the downloaded file wins over the built-in one.
    EXPECT_THAT(source(), EndsWith("documents/resource/alpinist/2/s@2x.png"));
    device.addResource("resource/alpinist/2/s@4x.png");
    // Density counts for more than location: the built-in "@4x" wins over the downloaded "@2x".
    EXPECT_THAT(source(), EndsWith("/s@4x.png"));
}

TEST_F(Packs, ASheetIsSharedWhileInUseAndWhatIsMissingThrows) {
    addSheet("alpinist/2/s", {"a"});
    start();
    ImageSheetService& sheets = *app().imageSheets;
    stage::Frame frame = sheets.getImageSheet(PACK, "s").frame("a");
    EXPECT_EQ(frame, screen().getImageSheet("alpinist", "s").frame("a"));
    // The exchange empties `frame`, and the old value dies at the end of this statement. The weak
    // pointer then expires only if the service itself does not keep the texture alive.
    const std::weak_ptr texture = std::exchange(frame, {}).texture;
    EXPECT_TRUE(texture.expired());

    // The sheet exists, but not as a JPG, and there is no fallback to the other format.
    EXPECT_THROW(sheets.getJPGImageSheet(PACK, "s"), DataError);
    EXPECT_THROW(sheets.getImageSheet(PACK, "other"), DataError);
}

}  // namespace
}  // namespace slots
