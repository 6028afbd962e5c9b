#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/json.hpp"

namespace slots::bake {

/// What every maker of units reads from.
struct Sources {
    std::filesystem::path art;
    std::filesystem::path data;
};

/// Files that are baked together, and again only when their fingerprint changes.
struct Unit {
    /// Where its files go, relative to the output folder: "resource/kolobok/1". Units may share a folder.
    std::filesystem::path folder;
    /// Unique among the units of that folder, and fit to be a file name.
    std::string name;
    /// Of everything that decides its bytes, the baking code included; never of a path or a file time.
    std::string fingerprint;
    /// Writes its files into an empty scratch folder, from which they are moved into place. Runs on any
    /// thread.
    std::function<void(const std::filesystem::path& scratch)> write;
};

/// A short hexadecimal digest.
std::string fingerprintOf(std::string_view bytes);

/// "resource/<pack>/<version>", with the version from the game's table of pack versions.
class PackFolders {
public:
    explicit PackFolders(const Sources& sources);
    std::filesystem::path of(std::string_view pack) const;

private:
    Json versions_;
};

}  // namespace slots::bake
