#pragma once

#include <filesystem>
#include <string>

namespace slots::bake {

/// "" for 1, else "@2x" and so on.
std::string densitySuffix(int density);

/// Writes `site`/resource_packs/<pack>_<version><suffix>.zip with the sounds of a baked pack folder and its
/// images of one density.
void writeArchive(const std::filesystem::path& packFolder, int density, const std::filesystem::path& site);

}  // namespace slots::bake
