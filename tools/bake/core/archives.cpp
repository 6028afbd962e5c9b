/*
 * Packs the images of one density and the sounds of a baked pack folder into a zip file. The
 * density is read from the file name alone, so densitySuffix must match the names that the images
 * were baked under. Any failure throws and discards the pending archive.
 */
#include "bake/core/archives.hpp"

#include <fmt/format.h>
#include <zip.h>

#include "bake/core/files.hpp"

namespace slots::bake {
namespace {

namespace fs = std::filesystem;

/// Noon on 1 January 2000 for every entry, so that the same files give the same archive.
constexpr zip_uint16_t ENTRY_TIME = 12 << 11;
// DOS dates hold the years since 1980 from bit 9, the month from bit 5 and the day below.
constexpr zip_uint16_t ENTRY_DATE = 20 << 9 | 1 << 5 | 1;

bool belongsInArchive(const fs::path& file, int density) {
    const fs::path extension = file.extension();
    if (extension != ".png" && extension != ".jpg") return extension == ".wav" || extension == ".ogg";
    const std::string stem = file.stem();
    // Without an "@", rfind gives npos and min turns it into the stem's length, which leaves ""
    // for density 1; "coin@2x" leaves "@2x".
    return stem.substr(std::min(stem.size(), stem.rfind('@'))) == densitySuffix(density);
}

}  // namespace

std::string densitySuffix(int density) {
    return density == 1 ? "" : fmt::format("@{}x", density);
}

void writeArchive(const fs::path& packFolder, int density, const fs::path& site) {
    const fs::path target =
        site / "resource_packs" /
        fmt::format("{}_{}{}.zip", packFolder.parent_path().filename().string(),
                    packFolder.filename().string(), density == 1 ? "@" : densitySuffix(density));
    fs::create_directories(target.parent_path());
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(target.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    const auto require = [&](bool success) {
        if (!success) throw std::runtime_error("cannot write " + target.string());
    };
    require(archive != nullptr);
    for (const fs::path& file : filesIn(packFolder)) {
        if (!belongsInArchive(file, density)) continue;
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
        // Entries lose their folders, so two files of the same name in different subfolders make
        // the add fail.
        const zip_int64_t index =
            source ? zip_file_add(archive.get(), file.filename().c_str(), source, 0) : -1;
        // A successful add takes over the source; after a failed one it still has to be freed
        // here.
        if (index < 0) zip_source_free(source);
        require(index >= 0 && zip_file_set_dostime(archive.get(), index, ENTRY_TIME, ENTRY_DATE, 0) == 0);
    }
    require(zip_close(archive.get()) == 0);
    // A successful close has already freed the archive, so the deleter must not run on it.
    std::ignore = archive.release();
}

}  // namespace slots::bake
