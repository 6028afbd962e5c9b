#pragma once

#include <array>
#include <optional>

#include "base/call_queue.hpp"
#include "platform/audio.hpp"

namespace slots::platform {

/// What a `ChannelAudio` loads.
class TimedSound : public Sound {
public:
    explicit TimedSound(Millis length) : length_(length) {}
    Millis length() const { return length_; }

private:
    Millis length_;
};

/// Keeps the channels on game time, so that a sound completes on the same frame with a loudspeaker or
/// without. A backend adds the files and the noise.
class ChannelAudio : public Audio {
public:
    explicit ChannelAudio(CallQueue& calls) : calls_(calls) {}

    /// Once a frame.
    void advance(Millis time);
    /// Silences every channel, at full volume, and completes nothing.
    void reset();

    std::shared_ptr<Sound> load(const std::filesystem::path& file, SoundKind kind) final;
    void play(int number, std::shared_ptr<Sound> sound, PlayOptions options = {}) final;
    void stop(int channel) final;
    void pause(int channel) final;
    void resume(int channel) final;
    void rewind(const Sound& sound) final;
    void setVolume(int channel, double volume) final;
    void fade(int channel, double volume, Millis time) final;
    double volume(int channel) const final { return at(channel).volume; }
    bool isPlaying(int channel) const final { return at(channel).sound && !at(channel).paused; }
    bool isPaused(int channel) const final { return at(channel).sound && at(channel).paused; }

protected:
    const TimedSound* soundOn(int channel) const { return at(channel).sound.get(); }

    virtual std::shared_ptr<TimedSound> open(const std::filesystem::path& file, SoundKind kind) = 0;
    virtual void onStart(int channel, const std::shared_ptr<TimedSound>& sound, int loops) = 0;
    virtual void onStop(int /*channel*/) {}
    virtual void onPause(int /*channel*/, bool /*paused*/) {}
    virtual void onRewind(int /*channel*/) {}
    virtual void onVolume(int /*channel*/, double /*volume*/) {}

private:
    struct Fade {
        double target;
        Millis left;
    };
    struct Channel {
        std::shared_ptr<TimedSound> sound;
        PlayOptions options;
        Millis position{0};
        bool paused = false;
        double volume = 1;
        std::optional<Fade> fade;
    };

    Channel& at(int channel) { return channels_.at(static_cast<std::size_t>(channel - 1)); }
    const Channel& at(int channel) const { return channels_.at(static_cast<std::size_t>(channel - 1)); }
    void setPaused(int channel, bool paused);
    void advanceFade(int number, Millis time);
    void complete(int number, bool finished);

    CallQueue& calls_;
    std::array<Channel, AUDIO_CHANNEL_COUNT> channels_;
};

}  // namespace slots::platform
