/*
 * Checks the desktop services that work on real files, sound data and dialogs: unpacking, mixing,
 * keychain, analytics, mail, web pages and the data folder's lock. Each test gets its own
 * temporary folder, and its input is built there by makeArchive() and makeSound(). Answers that
 * come through the call queue are delivered by extract(), which empties the queue before it
 * returns. Most checks look at what is left on disk, after failures as well as successes.
 */
#include <gmock/gmock.h>
#include <sndfile.hh>
#include <zip.h>

#include "platform/desktop/lib_zip.hpp"
#include "platform/desktop/mixer.hpp"
#include "platform/desktop/stand_ins.hpp"
#include "platform/desktop/system_services.hpp"
#include "platform/disk_files.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "platform/media_headers.hpp"
#include "support/damage.hpp"

namespace slots::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct DesktopServices : testing::Test {
    fs::path makeArchive(const std::vector<std::string>& names) {
        const auto file = root / "pack.zip";
        // Truncating drops the entries of an earlier pack.zip, since one test calls this several
        // times.
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& name : names) {
            // The 7 is the length of the text, and the 0 after it tells libzip not to free the
            // literal.
            const auto index =
                zip_file_add(archive, name.c_str(), zip_source_buffer(archive, "content", 7, 0), 0);
            // Stored without compression, so the text appears as it is in the archive's bytes,
            // where a test looks it up to damage it.
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        }
        // libzip writes the file on closing, so there is nothing to read before this.
        zip_close(archive);
        return file;
    }
    ZipResult extract(const fs::path& archive) {
        // Starts as a failure, so an answer that never comes cannot pass for success.
        ZipResult result{.error = "No answer"};
        // The LibZip object is gone after this statement, before the queued answer is run.
        LibZip(calls).extract(archive, root / "out", [&](const ZipResult& done) { result = done; });
        for (const auto& call : calls.take()) call();
        return result;
    }
    /// Mono, at one level throughout.
    fs::path makeSound(const std::string& name, int format, int frames) {
        // The temporary handle closes at the end of the statement, which completes the file before
        // its path is returned.
        SndfileHandle(root / name, SFM_WRITE, format, 1, AUDIO_FREQUENCY)
            .writef(std::vector(frames, 0.5F).data(), frames);
        return root / name;
    }

    /// Everything below `folder`, relative to it and sorted.
    static std::vector<std::string> listFolder(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            names.push_back(fs::relative(entry.path(), folder).string());
        std::ranges::sort(names);
        return names;
    }

    TemporaryFolder folder;
    fs::path root = folder.path();
    CallQueue calls;
};

TEST_F(DesktopServices, ZipUnpacksWholeOrNotAtAll) {
    EXPECT_TRUE(extract(makeArchive({"a.png", "../escaped"})).error);
    EXPECT_FALSE(fs::exists(root / "escaped"));
    // The first entry makes the target folder and two below it; the second is refused.
    EXPECT_TRUE(extract(makeArchive({"sheets/big/a.png", "../escaped"})).error);
    EXPECT_FALSE(fs::exists(root / "out"));
    // Folders that were there before the attempt must survive its undoing, while sheets/big, made
    // for the first entry, must go.
    fs::create_directories(root / "out/sheets/kept");
    EXPECT_TRUE(extract(makeArchive({"sheets/big/a.png", "/absolute"})).error);
    EXPECT_THAT(listFolder(root / "out"), ElementsAre("sheets", "sheets/kept"));
    fs::remove_all(root / "out");

    auto bytes = *readWholeFile(makeArchive({"a.png", "b.ogg"}));
    // The last match lies in the data of b.ogg, so its checksum no longer fits. The intact a.png
    // before it must not stay behind either.
    bytes[bytes.rfind("content")] = 'C';
    for (const auto& damaged : {bytes, bytes.substr(0, 60), std::string("<html>404</html>")}) {
        writeWholeFile(root / "damaged.zip", damaged);
        EXPECT_TRUE(extract(root / "damaged.zip").error);
    }
    EXPECT_FALSE(fs::exists(root / "out"));

    EXPECT_THAT(extract(makeArchive({"a.png", "b.ogg"})).entries, ElementsAre("a.png", "b.ogg"));
    EXPECT_EQ(readWholeFile(root / "out/b.ogg"), "content");
}

TEST_F(DesktopServices, ZipListsEachFileMadeOnceAndByItsPlainName) {
    const ZipResult result = extract(makeArchive({"sheets//a.png", "./b.ogg", "sheets/./a.png"}));
    ASSERT_FALSE(result.error);
    // Two of the three names mean the same file, which is listed once, at its first place.
    EXPECT_THAT(result.entries, ElementsAre("sheets/a.png", "b.ogg"));
    for (const std::string& entry : result.entries) EXPECT_EQ(readWholeFile(root / "out" / entry), "content");
}

TEST_F(DesktopServices, NoDamageToAnArchiveLeavesAFileWithOtherContent) {
    const std::string whole = *readWholeFile(makeArchive({"a.png", "b.ogg"}));
    // A fixed seed makes the round named in a failure repeatable.
    Random random(1);
    for (int round = 0; round < 1000; ++round) {
        fs::remove_all(root / "out");
        writeWholeFile(root / "damaged.zip", damaged(whole, random), Flush::no);
        // Whatever is listed must be intact, while a round that lists no entries passes.
        for (const std::string& entry : extract(root / "damaged.zip").entries) {
            ASSERT_EQ(readWholeFile(root / "out" / entry), "content") << "round " << round;
        }
    }
}

TEST_F(DesktopServices, TheMixerLoopsWithoutAGapAndNeverClips) {
    const auto file = makeSound("beep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 10);
    Mixer mixer;
    std::vector<float> out(64);
    for (const auto kind : {SoundKind::effect, SoundKind::stream}) {
        mixer.setVolume(1, 0.5);
        mixer.start(1, SoundFile::open(file, kind)->play(), 2);
        mixer.mix(out);
        // Ten mono frames, played three times into two output channels, fill 10 * 3 * 2 = 60 of
        // the 64 samples. The level is 0.5 * 0.5 = 0.25, and the last four samples are silent. A
        // gap between passes would show as a zero before index 60.
        for (std::size_t index = 0; index < out.size(); ++index)
            EXPECT_NEAR(out[index], index < 60 ? 0.25 : 0, 1e-3);
    }
    // Seven channels at 0.5 would add up to 3.5 at full volume, yet the output has to stay near 1
    // without passing it.
    for (int channel = 2; channel < 9; ++channel) {
        mixer.start(channel, SoundFile::open(file, SoundKind::effect)->play(), LOOP_FOREVER);
    }
    mixer.mix(out);
    EXPECT_THAT(out, testing::Each(testing::AllOf(testing::Gt(0.9), testing::Le(1))));
}

TEST_F(DesktopServices, TheHeadlessLengthOfASoundIsItsRealOne) {
    for (const int format : {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS}) {
        // One and a half times the frames of a second, hence 1500 ms. The name has no ending, so
        // the format must be told from the content.
        const auto file = makeSound("sound", format, AUDIO_FREQUENCY * 3 / 2);
        EXPECT_EQ(soundLength(file), Millis{1500});
        EXPECT_EQ(SoundFile::open(file, SoundKind::stream)->length(), Millis{1500});
    }
}

TEST_F(DesktopServices, TheKeychainIsPrivateAndKeysCannotLeaveIt) {
    // Saved through one object and read through another, so the value has to come from disk.
    FileKeychain(root / "keychain").save("../key", "secret", "app");
    FileKeychain keychain(root / "keychain");
    EXPECT_EQ(keychain.read("../key", "app"), "secret");
    EXPECT_EQ(keychain.read("../key", "other"), std::nullopt);
    // Walks the whole temporary folder, so a file that escaped the keychain's own folder would be
    // checked too. No permission may be set for group or others.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
    }
    keychain.remove("../key", "app");
    EXPECT_TRUE(fs::is_empty(root / "keychain"));
}

TEST_F(DesktopServices, AnalyticsStayBounded) {
    FileAnalytics analytics(root / "events");
    for (int count = 0; count < 3000; ++count)
        analytics.logEvent("Spin", Json().set("a", std::string(1000, 'x')));
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(root)) bytes += entry.file_size();
    EXPECT_GT(bytes, FileAnalytics::LARGEST_FILE);
    // The 3000 events carry at least 3000000 characters. The total may reach a little over two
    // files of the largest size, but not grow with the number of events.
    EXPECT_LT(bytes, FileAnalytics::LARGEST_FILE * 21 / 10);
}

TEST_F(DesktopServices, MailCarriesItsAttachmentAndNoSmuggledHeader) {
    writeWholeFile(root / "user_save.txt", "{}");
    Dialogs dialogs(calls);
    // The line break in the subject would start a header of its own if it were copied as it is.
    FileMail(root, dialogs)
        .compose({"help@example.org", "Hi\r\nBcc: x", "Body", {{root / "user_save.txt", "a/b"}}});
    EXPECT_TRUE(dialogs.coversApp());  // in place of the device's composer
    const auto text = readWholeFile(root / "message-1.eml").value_or("");
    // The body and the attachment are in Base64: Qm9keQ== is "Body" and e30= is "{}".
    EXPECT_THAT(text, testing::AllOf(HasSubstr("To: help@example.org\r\n"), HasSubstr("\r\n\r\nQm9keQ==\r\n"),
                                     HasSubstr("\r\n\r\ne30=\r\n"), testing::Not(HasSubstr("Bcc"))));
}

TEST_F(DesktopServices, OnlyWebAddressesThatAreSetAreOpened) {
    std::vector<std::string> opened;
    const auto device = deviceNamed("android");
    BrowserPages pages(device, [&](const std::string& url) { opened.push_back(url); });
    for (const auto* url : {"", "file:///etc/passwd", "--help", "https://example.org"}) pages.openUrl(url);
    // Only an iOS id is given and the device is an Android one, so no page opens.
    pages.openRatePage({.iosAppId = "1"});
    pages.openStorePage({.androidPackage = "a.b&c"});
    // The ampersand must be escaped, or it would end the id parameter and begin another.
    EXPECT_THAT(opened, ElementsAre("https://example.org", testing::EndsWith("id=a.b%26c")));
}

TEST_F(DesktopServices, ADataFolderServesOneInstanceAtATime) {
    {
        const DataFolderLock first(root / "data");
        EXPECT_THROW(DataFolderLock(root / "data"), std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolderLock(root / "data"));
    // A folder that cannot be used raises the same type of exception as one that is taken.
    EXPECT_THROW(DataFolderLock(root / "data/lock/below"), std::runtime_error);
}

}  // namespace
}  // namespace slots::platform
