#pragma once

#include <mutex>

#include "platform/desktop/mixer.hpp"

namespace slots::platform {

/// Plays through the default audio device, or stays silent when there is none.
class SdlAudio : public ChannelAudio {
public:
    explicit SdlAudio(CallQueue& calls);
    ~SdlAudio() override;

    void setSuspended(bool suspended) const;

private:
    std::shared_ptr<TimedSound> open(const std::filesystem::path& file, SoundKind kind) override;
    void onStart(int channel, const std::shared_ptr<TimedSound>& sound, int loops) override;
    void onStop(int channel) override;
    void onPause(int channel, bool paused) override;
    void onRewind(int channel) override;
    void onVolume(int channel, double volume) override;

    std::mutex mutex_;  ///< the device's thread mixes
    Mixer mixer_;
    bool started_ = false;
    std::uint32_t device_ = 0;
};

}  // namespace slots::platform
