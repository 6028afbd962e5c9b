#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace slots {

/// The versions in data/pack_versions.json.
class PackVersionService {
public:
    explicit PackVersionService(const std::filesystem::path& dataFolder);

    /// 1 for a pack that the table does not list.
    int getVersionForPackName(std::string_view packName) const;

private:
    std::map<std::string, int, std::less<>> versions_;
};

}  // namespace slots
