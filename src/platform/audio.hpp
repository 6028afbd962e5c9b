#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "base/time.hpp"

namespace slots::platform {

/// A loaded sound. It may be released while it plays, and may outlive the audio that loaded it.
class Sound {
public:
    virtual ~Sound() = default;
};

enum class SoundKind { effect, stream };

inline constexpr int AUDIO_CHANNEL_COUNT = 32;
inline constexpr int AUDIO_FREQUENCY = 44100;
inline constexpr int LOOP_FOREVER = -1;

struct PlayOptions {
    int loops = 0;  ///< repeats after the first time, or `LOOP_FOREVER`
    /// Runs on a later frame, also after a stop; `finished` is false then.
    std::function<void(bool finished)> onComplete;
};

/// Channels count from 1 to `AUDIO_CHANNEL_COUNT`. A channel keeps its volume from sound to sound.
class Audio {
public:
    virtual ~Audio() = default;

    /// Null when the file cannot be loaded. A file named ".aac" loads its ".ogg" twin.
    virtual std::shared_ptr<Sound> load(const std::filesystem::path& file, SoundKind kind) = 0;

    /// Stops whatever the channel was playing. A null sound plays nothing and completes on the next frame.
    virtual void play(int channel, std::shared_ptr<Sound> sound, PlayOptions options = {}) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    /// Takes every channel that holds `sound`, playing or paused, back to its start.
    virtual void rewind(const Sound& sound) = 0;

    /// From 0 to 1. Ends a fade.
    virtual void setVolume(int channel, double volume) = 0;
    /// The sound plays on, also at volume 0.
    virtual void fade(int channel, double volume, Millis time) = 0;

    virtual double volume(int channel) const = 0;
    /// False while paused.
    virtual bool isPlaying(int channel) const = 0;
    virtual bool isPaused(int channel) const = 0;
};

}  // namespace slots::platform
