#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/packs/pack.hpp"
#include "services/sound/sound.hpp"

namespace slots {

/// The sounds of one pack that a screen uses, by file name. They stay loaded for as long as this lives.
class PackSounds {
public:
    /// Loads `fileNames` now, and any other file when it is first used.
    PackSounds(App& app, Pack pack, const std::vector<std::string>& fileNames = {});

    const SoundPtr& get(const std::string& fileName);
    /// As an effect, through `SoundPlayer`.
    void play(const std::string& fileName);
    /// Every playing copy.
    void stop(const std::string& fileName);

private:
    App& app_;
    Pack pack_;
    std::map<std::string, SoundPtr> sounds_;
};

}  // namespace slots
