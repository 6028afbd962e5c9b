#pragma once

#include "platform/files.hpp"

namespace slots::platform {

/// The folder above the running program's "bin/".
std::filesystem::path defaultResourceFolder();

/// Nothing when the file does not exist. Throws `FileError`.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

/// Whether a change must have reached the disk before the call returns. Only tests go without.
enum class Flush { yes, no };

/// Atomic, and readable by the owner only. Throws `FileError`.
void writeWholeFile(const std::filesystem::path& file, std::string_view content, Flush flush = Flush::yes);

/// True for a relative path that cannot lead out of the folder it is joined to.
bool staysInside(const std::filesystem::path& relative);

/// Real files: "documents", "temporary" and "caches" in a data folder, and a folder of resources.
class DiskFiles : public Files {
public:
    /// Makes the three folders. Throws `FileError`.
    DiskFiles(std::filesystem::path dataFolder, std::filesystem::path resources, Flush flush = Flush::yes);

    std::filesystem::path fullPath(const FilePath& file) const override;
    bool isFile(const FilePath& file) const override;
    bool isFolder(const FilePath& folder) const override;
    std::vector<FolderEntry> list(const FilePath& folder) const override;
    std::optional<std::string> read(const FilePath& file) const override;
    void write(const FilePath& file, std::string_view content) override;
    void rename(const FilePath& from, const FilePath& to) override;
    void remove(const FilePath& file) override;
    void makeFolder(const FilePath& folder) override;
    void excludeFromBackup(const FilePath& file) override;

private:
    std::filesystem::path changeable(const FilePath& file) const;

    std::filesystem::path dataFolder_;
    std::filesystem::path resources_;
    Flush flush_;
};

}  // namespace slots::platform
