#include "platform/desktop/lib_zip.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include <zip.h>

#include "platform/disk_files.hpp"

namespace slots::platform {
namespace {

namespace fs = std::filesystem;

std::string readEntry(zip_t* archive, zip_uint64_t index) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive, index, 0),
                                                                  zip_fclose);
    if (!entry) throw FileError(zip_strerror(archive));
    std::string content;
    std::array<char, 1 << 16> buffer;
    // The checksum is tested by the read that meets the end.
    while (const auto count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
        if (count < 0) throw FileError(zip_file_strerror(entry.get()));
        content.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return content;
}

/// What an extraction has made so far, so that a refused archive leaves nothing behind.
struct Made {
    std::vector<std::string> files;  ///< relative to the target folder
    std::vector<fs::path> folders;   ///< in the order they were made

    /// Makes the folders up to `folder` that are missing, the target folder among them.
    void makeFolder(const fs::path& folder) {
        std::vector<fs::path> missing;
        for (fs::path step = folder; !step.empty() && !fs::exists(step); step = step.parent_path())
            missing.push_back(step);
        fs::create_directories(folder);
        folders.insert(folders.end(), missing.rbegin(), missing.rend());
    }

    void remove(const fs::path& target) const {
        std::error_code ignored;
        for (const auto& name : files) fs::remove(target / name, ignored);
        // Deepest first; a folder that still holds something that was there before stays.
        std::for_each(folders.rbegin(), folders.rend(),
                      [&](const fs::path& folder) { fs::remove(folder, ignored); });
    }
};

void unpack(const fs::path& file, const fs::path& target, Made& made) {
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                           zip_discard);
    if (!archive) throw FileError("Not a zip archive");
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name || !staysInside(name)) throw FileError("An entry would lie outside the target folder");
        if (std::string_view(name).ends_with('/')) continue;
        // "a//b" and "./b" name the files "a/b" and "b"; a later entry of the same file replaces the earlier.
        const std::string file = fs::path(name).lexically_normal().generic_string();
        made.makeFolder((target / file).parent_path());
        writeWholeFile(target / file, readEntry(archive.get(), index));
        if (std::ranges::find(made.files, file) == made.files.end()) made.files.push_back(file);
    }
}

}  // namespace

void LibZip::extract(const fs::path& archive, const fs::path& target,
                     std::function<void(const ZipResult&)> onDone) {
    ZipResult result;
    Made made;
    try {
        unpack(archive, target, made);
        result.entries = std::move(made.files);
    } catch (const std::runtime_error& error) {
        made.remove(target);
        result = {.error = error.what()};
    }
    calls_.post([call = std::move(onDone), result = std::move(result)] { call(result); });
}

}  // namespace slots::platform
