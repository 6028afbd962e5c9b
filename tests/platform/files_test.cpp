/*
 * Checks that file storage loses nothing on a failed write, stays inside its folders and reports
 * trouble by FileError. It also checks the switches by which the headless device makes storage
 * fail, and the digest.
 */
#include <gmock/gmock.h>

#include "platform/digest.hpp"
#include "platform/headless/headless_platform.hpp"

namespace slots::platform {
namespace {

const FilePath SAVE{Folder::documents, "save"};

TEST(DiskFiles, AFailedWriteKeepsTheOldContentAndLeavesNothingBehind) {
    const TemporaryFolder folder;
    DiskFiles files(folder.path(), folder.path());
    EXPECT_EQ(files.read(SAVE), std::nullopt);
    // The length is given because the text contains a zero byte, at which it would otherwise end.
    const std::string binary("a\0\xFF", 3);
    files.write(SAVE, binary);

    // Writing to /dev/full fails as on a full disk. The link takes the draft's name, so the new
    // content fails before it can replace the old.
    std::filesystem::create_symlink("/dev/full", files.fullPath({Folder::documents, ".save.draft"}));
    EXPECT_THROW(files.write(SAVE, "new"), FileError);
    EXPECT_EQ(files.read(SAVE), binary);
    EXPECT_THAT(files.list({Folder::documents, ""}), testing::ElementsAre(FolderEntry{"save", false}));
}

TEST(DiskFiles, RefusesToLeaveItsFoldersOrChangeResources) {
    const TemporaryFolder folder;
    DiskFiles files(folder.path(), folder.path());
    for (const FilePath& file : {FilePath{Folder::documents, "a/../../x"}, FilePath{Folder::caches, "/tmp/x"},
                                 FilePath{Folder::resources, "x"}}) {
        EXPECT_THROW(files.write(file, ""), FileError) << file.path;
    }
    files.makeFolder(SAVE);
    EXPECT_THROW(files.read(SAVE), FileError) << "what cannot be read must not pass for missing";
}

TEST(StorageFaults, FailOneChangeOrLoseAllLaterOnes) {
    HeadlessPlatform device;
    // Files and keychain share one count: the save is the second change and fails, and the write
    // after it works again.
    device.faults.failAt(2);
    device.files.write(SAVE, "1");
    EXPECT_THROW(device.keychain.save("key", "1", "service"), FileError);
    device.files.write(SAVE, "2");

    // From the next change on, changes are lost without an exception, so neither the write nor the
    // removal takes effect.
    device.faults.cutOffAt(1);
    device.files.write(SAVE, "3");
    device.files.remove(SAVE);
    EXPECT_EQ(device.files.read(SAVE), "2");
}

TEST(Digest, MatchesThePublishedVector) {
    EXPECT_EQ(sha512("abc"),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
}

}  // namespace
}  // namespace slots::platform
