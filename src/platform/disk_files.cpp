/*
 * Maps the app's base folders to real ones, and reads, lists and replaces files there. Paths pass
 * through `fullPath`, which refuses those that lead out of their base; changes go through
 * `changeable`, which also refuses the resources. `write` ends in `writeWholeFile`, where the
 * order matters: fill a draft, flush it, rename it over the target, then flush the folder. `fail`
 * turns system errors into `FileError`.
 */
#include "platform/disk_files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/xattr.h>

#include "platform/descriptor.hpp"

namespace slots::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OWNER_ONLY = 0600;

// The default argument reads `errno` anew at each call, so call this straight after the system
// call that failed, before another can overwrite it. Functions that report through an `error_code`
// need to pass theirs.
[[noreturn]] void fail(const fs::path& file, std::error_code error = {errno, std::generic_category()}) {
    throw FileError(file.string() + ": " + error.message());
}

/// A new name is only safe from a power cut once its folder is flushed too.
void flushFolderOf(const fs::path& file) {
    const Descriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen()) ::fsync(folder.get());
}

void writeNewFile(const fs::path& file, std::string_view content, Flush flush) {
    // `O_TRUNC` empties a draft left behind by an interrupted run. The mode applies when the draft
    // is created, and the rename carries it over to the final file.
    const Descriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, OWNER_ONLY));
    if (!out.isOpen()) fail(file);
    while (!content.empty()) {
        const auto written = ::write(out.get(), content.data(), content.size());
        // One call may take only part of the content, so the loop offers the rest again. `EINTR`
        // means that a signal came before anything was written.
        if (written < 0 && errno != EINTR) fail(file);
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    if (flush == Flush::yes && ::fsync(out.get()) != 0) fail(file);
}

}  // namespace

fs::path defaultResourceFolder() {
    // A program at "/opt/slots/bin/game" gets "/opt/slots".
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::optional<std::string> readWholeFile(const fs::path& file) {
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.isOpen()) {
        // `ENOTDIR` means that a name on the way is a file, so nothing can exist below it.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        fail(file);
    }
    std::string content;
    std::array<char, 1 << 16> buffer;
    // Zero marks the end of the file. A negative count keeps the loop going, so a read broken off
    // by a signal is tried again.
    while (const auto count = ::read(in.get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) fail(file);
        if (count > 0) content.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return content;
}

void writeWholeFile(const fs::path& file, std::string_view content, Flush flush) {
    // Kept in the target's own folder, since a rename cannot cross file systems. "save.json" is
    // drafted as ".save.json.draft".
    const auto draft = file.parent_path() / ("." + file.filename().string() + ".draft");
    try {
        writeNewFile(draft, content, flush);
        // The draft is flushed before this step; otherwise a power cut could leave the final name
        // on incomplete content.
        if (::rename(draft.c_str(), file.c_str()) != 0) fail(file);
    } catch (const FileError&) {
        ::unlink(draft.c_str());
        throw;
    }
    if (flush == Flush::yes) flushFolderOf(file);
}

bool staysInside(const fs::path& relative) {
    // Compares whole names, so "a..b" passes, while "a/../b" is refused even though it would end
    // up inside.
    return !relative.is_absolute() && std::find(relative.begin(), relative.end(), "..") == relative.end();
}

DiskFiles::DiskFiles(fs::path dataFolder, fs::path resources, Flush flush)
    : dataFolder_(std::move(dataFolder)), resources_(std::move(resources)), flush_(flush) {
    for (const auto base : {Folder::documents, Folder::temporary, Folder::caches}) {
        // The empty path stands for the base folder itself.
        DiskFiles::makeFolder({base, ""});
    }
}

fs::path DiskFiles::fullPath(const FilePath& file) const {
    if (!staysInside(file.path)) throw FileError(file.path + ": leads out of its base folder");
    switch (file.base) {
        case Folder::documents: return dataFolder_ / "documents" / file.path;
        case Folder::temporary: return dataFolder_ / "temporary" / file.path;
        case Folder::caches: return dataFolder_ / "caches" / file.path;
        case Folder::resources: break;
    }
    return resources_ / file.path;
}

fs::path DiskFiles::changeable(const FilePath& file) const {
    if (file.base == Folder::resources) throw FileError(file.path + ": the app's resources are read-only");
    return fullPath(file);
}

bool DiskFiles::isFile(const FilePath& file) const {
    // A failed lookup counts as "no", but a path that leads out of its base still throws.
    std::error_code ignored;
    return fs::is_regular_file(fullPath(file), ignored);
}

bool DiskFiles::isFolder(const FilePath& folder) const {
    std::error_code ignored;
    return fs::is_directory(fullPath(folder), ignored);
}

std::vector<FolderEntry> DiskFiles::list(const FilePath& folder) const {
    std::vector<FolderEntry> entries;
    std::error_code ignored;
    // If the folder cannot be opened, the iterator equals the end at once and the list stays
    // empty.
    for (const auto& entry : fs::directory_iterator(fullPath(folder), ignored)) {
        entries.push_back({entry.path().filename().string(), entry.is_directory(ignored)});
    }
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

std::optional<std::string> DiskFiles::read(const FilePath& file) const {
    return readWholeFile(fullPath(file));
}

void DiskFiles::write(const FilePath& file, std::string_view content) {
    writeWholeFile(changeable(file), content, flush_);
}

void DiskFiles::rename(const FilePath& from, const FilePath& to) {
    const auto source = changeable(from);
    const auto target = changeable(to);
    // Replaces an existing target in one step; the error names the source.
    if (::rename(source.c_str(), target.c_str()) != 0) fail(source);
    if (flush_ == Flush::yes) flushFolderOf(target);
}

void DiskFiles::remove(const FilePath& file) {
    std::error_code error;
    // A missing file is no error here, but a folder that still has content is.
    fs::remove(changeable(file), error);
    if (error) fail(fullPath(file), error);
}

void DiskFiles::makeFolder(const FilePath& folder) {
    std::error_code error;
    fs::create_directories(changeable(folder), error);
    if (error) fail(fullPath(folder), error);
}

void DiskFiles::excludeFromBackup(const FilePath& file) {
    // The desktop's convention for backup programs. A file system without attributes loses only the hint.
    constexpr std::string_view VALUE = "false";
    ::setxattr(changeable(file).c_str(), "user.xdg.robots.backup", VALUE.data(), VALUE.size(), 0);
}

}  // namespace slots::platform
