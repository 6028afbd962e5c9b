#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "bake/draw/image.hpp"

namespace slots::bake {

/// The two sets of vector pictures: "fox" is in full colour, "game:anvil" is a silhouette. Each set is read
/// when first needed. Safe on any thread.
class Pictures {
public:
    explicit Pictures(const std::filesystem::path& artFolder);

    static bool isSilhouette(std::string_view name);

    /// The picture in a square of `side` pixels.
    Image render(const std::string& name, int side);
    /// The names that contain `word`, less the variants by skin tone.
    std::vector<std::string> search(std::string_view word);

private:
    struct Set {
        std::filesystem::path file;
        std::string prefix;
        std::once_flag loaded;
        std::map<std::string, std::string> documents;
    };

    static const std::map<std::string, std::string>& documentsOf(Set& set);

    Set coloured_;
    Set silhouettes_;
    std::mutex mutex_;
    std::map<std::pair<std::string, int>, Image> rendered_;
    std::size_t renderedPixels_ = 0;
};

}  // namespace slots::bake
