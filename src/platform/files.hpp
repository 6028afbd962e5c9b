#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace slots::platform {

enum class Folder { documents, temporary, caches, resources };

/// A file or folder below one of the app's base folders.
struct FilePath {
    Folder base = Folder::documents;
    std::string path;  ///< relative, with "/" between names; may not lead out of the base folder

    FilePath operator/(std::string_view name) const {
        return {base, path.empty() ? std::string(name) : path + "/" + std::string(name)};
    }
    friend bool operator==(const FilePath&, const FilePath&) = default;
};

struct FolderEntry {
    std::string name;
    bool isFolder = false;

    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

/// `what()` is the system's message.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every change throws `FileError` when it fails. The resources cannot be changed.
class Files {
public:
    virtual ~Files() = default;

    /// For the services that open files themselves: renderer, audio, HTTP, zip and mail.
    virtual std::filesystem::path fullPath(const FilePath& file) const = 0;

    virtual bool isFile(const FilePath& file) const = 0;
    virtual bool isFolder(const FilePath& folder) const = 0;
    /// Sorted by name; empty when there is no such folder.
    virtual std::vector<FolderEntry> list(const FilePath& folder) const = 0;
    /// Nothing when the file does not exist; throws `FileError` when it does but cannot be read.
    virtual std::optional<std::string> read(const FilePath& file) const = 0;

    /// Atomic and flushed: whatever happens, the file holds its old content or the new. Its folder must
    /// exist.
    virtual void write(const FilePath& file, std::string_view content) = 0;
    /// Atomic and flushed; replaces a file at `to`.
    virtual void rename(const FilePath& from, const FilePath& to) = 0;
    /// Removes a file or an empty folder. What does not exist counts as removed.
    virtual void remove(const FilePath& file) = 0;
    /// With the folders that lead to it. It may exist already.
    virtual void makeFolder(const FilePath& folder) = 0;
    virtual void excludeFromBackup(const FilePath& file) = 0;
};

}  // namespace slots::platform
