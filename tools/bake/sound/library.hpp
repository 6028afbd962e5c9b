#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/sound/cue.hpp"

namespace slots::bake::sound {

/// The named scores of art/sounds/.
class Library {
public:
    /// Reads "orchestra.json" and every file of "scores/" in `folder`.
    explicit Library(const std::filesystem::path& folder);

    /// What a recipe line such as "thud, win up2 @400 -3dB 2.5s" asks for.
    Cue cue(const JsonReader& recipe) const;

private:
    struct Entry {
        Score score;
        std::string fingerprint;
    };

    bool adjust(Layer& layer, const std::string& word) const;

    Orchestra orchestra_;
    std::string orchestraFingerprint_;
    std::map<std::string, Entry> scores_;
};

/// The JSON files of a folder in the order of their names; none when there is no such folder.
std::vector<std::filesystem::path> jsonFilesIn(const std::filesystem::path& folder);

}  // namespace slots::bake::sound
