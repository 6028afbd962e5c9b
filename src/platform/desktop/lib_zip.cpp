#include "platform/desktop/lib_zip.hpp"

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

void unpack(const fs::path& file, const fs::path& target, std::vector<std::string>& made) {
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                           zip_discard);
    if (!archive) throw FileError("Not a zip archive");
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name || !staysInside(name)) throw FileError("An entry would lie outside the target folder");
        if (std::string_view(name).ends_with('/')) continue;
        fs::create_directories((target / name).parent_path());
        writeWholeFile(target / name, readEntry(archive.get(), index));
        made.emplace_back(name);
    }
}

}  // namespace

void LibZip::extract(const fs::path& archive, const fs::path& target,
                     std::function<void(const ZipResult&)> onDone) {
    ZipResult result;
    try {
        unpack(archive, target, result.entries);
    } catch (const std::runtime_error& error) {
        std::error_code ignored;
        for (const auto& name : result.entries) fs::remove(target / name, ignored);
        result = {.error = error.what()};
    }
    calls_.post([call = std::move(onDone), result = std::move(result)] { call(result); });
}

}  // namespace slots::platform
