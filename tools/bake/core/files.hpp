#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slots::bake {

std::optional<std::string> readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// The files in `folder` and the folders in it, sorted; none when there is no such folder.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder);

}  // namespace slots::bake
