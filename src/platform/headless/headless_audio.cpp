/*
 * Stands in for real sound output by giving each file a length and noting each start. `open` makes
 * the timed sounds, and `onStart` adds them to `played`, which the name queries search.
 */
#include "platform/headless/headless_audio.hpp"

#include <algorithm>

#include "platform/media_headers.hpp"

namespace slots::platform {
namespace {

struct SilentSound : TimedSound {
    explicit SilentSound(const std::filesystem::path& source)
        : TimedSound(soundLength(source).value_or(HeadlessAudio::DEFAULT_LENGTH)), file(source) {}

    std::filesystem::path file;
};

const std::filesystem::path& fileOf(const TimedSound& sound) {
    // The cast holds because `open` makes nothing but `SilentSound`.
    return static_cast<const SilentSound&>(sound).file;
}

}  // namespace

std::vector<std::string> HeadlessAudio::playedNames() const {
    std::vector<std::string> names;
    for (const auto& sound : played) names.push_back(sound.file.stem());
    return names;
}

int HeadlessAudio::timesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count(playedNames(), name));
}

bool HeadlessAudio::isSounding(std::string_view name) const {
    for (int channel = 1; channel <= AUDIO_CHANNEL_COUNT; ++channel) {
        // The channel must be playing before `soundOn` is dereferenced. Channels count from 1.
        if (isPlaying(channel) && fileOf(*soundOn(channel)).stem() == name) return true;
    }
    return false;
}

std::shared_ptr<TimedSound> HeadlessAudio::open(const std::filesystem::path& file, SoundKind /*kind*/) {
    if (std::filesystem::is_regular_file(file)) return std::make_shared<SilentSound>(file);
    // Noted here so that a test can find a wrong path, since the caller gets only null.
    missingFiles.push_back(file);
    return nullptr;
}

void HeadlessAudio::onStart(int channel, const std::shared_ptr<TimedSound>& sound, int loops) {
    played.push_back({fileOf(*sound), channel, loops, volume(channel)});
}

}  // namespace slots::platform
