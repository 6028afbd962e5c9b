#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/channel_audio.hpp"

namespace slots::platform {

/// Stereo samples at `AUDIO_FREQUENCY`, left and right in turn.
class SampleSource {
public:
    virtual ~SampleSource() = default;

    /// Returns how many samples it gave: fewer than asked for only at the end.
    virtual std::size_t read(std::span<float> samples) = 0;
    virtual void rewind() = 0;
};

/// An effect, decoded into memory, or a stream, which is read while it plays.
class SoundFile : public TimedSound {
public:
    /// Null unless the file is mono or stereo at `AUDIO_FREQUENCY`.
    static std::shared_ptr<SoundFile> open(const std::filesystem::path& file, SoundKind kind);

    SoundFile(Millis length, std::filesystem::path file, std::shared_ptr<const std::vector<float>> samples)
        : TimedSound(length), file_(std::move(file)), samples_(std::move(samples)) {}

    /// From the start. It needs this object no longer.
    std::unique_ptr<SampleSource> play() const;

private:
    std::filesystem::path file_;
    std::shared_ptr<const std::vector<float>> samples_;
};

/// Adds the channels up. Every change of loudness is spread over one buffer, so that nothing clicks.
class Mixer {
public:
    void start(int channel, std::unique_ptr<SampleSource> source, int loops);
    void stop(int channel);
    void setPaused(int channel, bool paused) { at(channel).paused = paused; }
    void setVolume(int channel, double volume) { at(channel).volume = static_cast<float>(volume); }
    void rewind(int channel);

    void mix(std::span<float> out);

private:
    struct Voice {
        std::unique_ptr<SampleSource> source;
        int loops = 0;
        float gain = 0;
    };
    struct Channel {
        Voice voice;
        Voice stopped;  ///< still has to fade out
        float volume = 1;
        bool paused = false;
    };

    Channel& at(int channel) { return channels_.at(static_cast<std::size_t>(channel - 1)); }
    void add(Voice& voice, float targetGain, std::span<float> out);

    std::array<Channel, AUDIO_CHANNEL_COUNT> channels_;
    std::vector<float> scratch_;
};

}  // namespace slots::platform
