/*
 * Keeps a map of loaded sounds for one pack and passes them to the app's shared player. Play and
 * stop both go through `get`, so stop compares with the same pointer that play handed over.
 */
#include "services/sound/pack_sounds.hpp"

#include "services/app.hpp"
#include "services/sound/sound_loader.hpp"
#include "services/sound/sound_player.hpp"

namespace slots {

PackSounds::PackSounds(App& app, Pack pack, const std::vector<std::string>& fileNames)
    : app_(app), pack_(std::move(pack)) {
    for (const std::string& fileName : fileNames) get(fileName);
}

const SoundPtr& PackSounds::get(const std::string& fileName) {
    // A missing file is stored as null too, so it is searched for once and not again on later
    // plays.
    if (!sounds_.contains(fileName)) sounds_.emplace(fileName, app_.soundLoader->loadSound(pack_, fileName));
    return sounds_.at(fileName);
}

void PackSounds::play(const std::string& fileName) {
    app_.soundPlayer->playEffect(get(fileName));
}

void PackSounds::stop(const std::string& fileName) {
    app_.soundPlayer->stopAllEffectsOfType(get(fileName));
}

}  // namespace slots
