/*
 * Turns a file name into a sound handle: the ending picks stream or effect, then the platform
 * loads the file from a folder. Pack sounds are tried in two folders and the outcome is logged;
 * universal sounds are tried in one, without a log line.
 */
#include "services/sound/sound_loader.hpp"

#include <stdexcept>

#include "platform/audio.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"
#include "services/analytics/logging_service.hpp"

namespace slots {
namespace {

using platform::Folder;
using platform::SoundKind;

// `argumentName` serves only the error text, to show which caller passed the bad name.
SoundKind kindOf(std::string_view file, std::string_view argumentName) {
    if (file.ends_with(".aac") || file.ends_with(".ogg")) return SoundKind::stream;
    if (file.ends_with(".wav")) return SoundKind::effect;
    throw std::invalid_argument(
        fmt::format("Cannot determine if the sound is stream or not, {} = {}", argumentName, file));
}

SoundPtr load(platform::Platform& platform, platform::FilePath file, SoundKind kind) {
    // On Android "5ok.aac" becomes "5ok.ogg". The kind was chosen from the name as asked for, and
    // stays right because both endings mean a stream.
    if (platform.device.isAndroidOs() && file.path.ends_with(".aac"))
        file.path.replace(file.path.size() - 3, 3, "ogg");
    return platform.audio.load(platform.files.fullPath(file), kind);
}

}  // namespace

SoundPtr SoundLoader::loadSound(const Pack& pack, std::string_view fileName) {
    // Settled before the search, so a wrong ending throws and is not reported as a missing file.
    const SoundKind kind = kindOf(fileName, "soundName");
    const std::string path = fmt::format("{}/{}", pack.folder(), fileName);
    if (SoundPtr sound = load(platform_, {Folder::resources, path}, kind)) {
        log_.print("SOUND_LOADER: Sound for [{}] loaded from RESOURCE DIR!", fileName);
        return sound;
    }
    if (SoundPtr sound = load(platform_, {Folder::documents, path}, kind)) {
        log_.print("SOUND_LOADER: Sound for [{}] loaded from DOCUMENTS DIR!", fileName);
        return sound;
    }
    log_.print("ERROR - SOUND_LOADER: Sound for [{}] not found for packName=[{}] and packVersion=[{}]",
               fileName, pack.name, pack.version);
    return nullptr;
}

SoundPtr SoundLoader::loadUniversalSound(std::string_view path) {
    return load(platform_, {Folder::resources, std::string(path)}, kindOf(path, "pathToSoundFile"));
}

}  // namespace slots
