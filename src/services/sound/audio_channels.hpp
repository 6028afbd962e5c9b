#pragma once

#include <memory>
#include <vector>

#include "base/call_queue.hpp"
#include "base/time.hpp"
#include "services/sound/sound.hpp"

namespace slots {

namespace platform {
class Audio;
}
class BorrowedChannel;
class LoggingService;

enum class ChannelKind { effect, music };

/// Lends the audio channels: 1 to 28 for effects, 29 to 32 for music. When all of a kind are out, the
/// borrower shares the first one with its holder.
class AudioChannels {
public:
    AudioChannels(platform::Audio& audio, LoggingService& log);

    [[nodiscard]] BorrowedChannel reserveEffectChannel();
    [[nodiscard]] BorrowedChannel reserveMusicChannel();

private:
    friend class BorrowedChannel;

    void unReserve(ChannelKind kind, int channel);

    platform::Audio& audio_;
    LoggingService& log_;
    std::vector<int> freeEffectChannels_;
    std::vector<int> freeMusicChannels_;
};

/// A channel on loan. Releasing or destroying it stops its sound, resets its volume and gives it back. An
/// empty one does nothing, so its holder can never disturb the channel's next borrower.
class BorrowedChannel {
public:
    BorrowedChannel() = default;
    BorrowedChannel(BorrowedChannel&& other) noexcept { *this = std::move(other); }
    BorrowedChannel& operator=(BorrowedChannel&& other) noexcept;
    ~BorrowedChannel() { release(); }

    explicit operator bool() const { return pool_ != nullptr; }
    /// Of the last channel held, for the log.
    int number() const { return number_; }
    void release();

    /// Starts the sound from its beginning, whatever the player's settings. `onComplete` runs when it ends,
    /// but never after `stop`, `release` or another `play`; it may release the channel.
    void play(SoundPtr sound, Callback onComplete = {}, int loops = 0);
    void stop();
    void pause();
    void resume();
    void setVolume(double volume);
    void fade(double volume, Millis time);
    bool isPlaying() const;
    bool isPaused() const;

private:
    friend class AudioChannels;

    BorrowedChannel(AudioChannels& pool, ChannelKind kind, int number)
        : pool_(&pool), kind_(kind), number_(number) {}

    AudioChannels* pool_ = nullptr;
    ChannelKind kind_ = ChannelKind::effect;
    int number_ = 0;
    std::shared_ptr<Callback> onComplete_;
};

}  // namespace slots
