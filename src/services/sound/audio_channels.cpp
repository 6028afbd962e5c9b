/*
 * Lends numbered audio channels from two free lists and wraps each loan in a `BorrowedChannel`,
 * which gives the number back when released or destroyed. Playback goes from the borrower through
 * its pool to the audio device, and a null `pool_` turns each of those calls into nothing. The
 * borrower points at the pool, so the `AudioChannels` object has to outlive its loans and stay at
 * the same address.
 */
#include "services/sound/audio_channels.hpp"

#include <algorithm>

#include "platform/audio.hpp"
#include "services/analytics/logging_service.hpp"

namespace slots {
namespace {

constexpr int FIRST_EFFECT_CHANNEL = 1;
// The first music number also ends the effect range, so moving it shifts channels from one kind to
// the other.
constexpr int FIRST_MUSIC_CHANNEL = 29;

// The list must not be empty, so callers check that first.
int takeLast(std::vector<int>& channels) {
    const int channel = channels.back();
    channels.pop_back();
    return channel;
}

}  // namespace

AudioChannels::AudioChannels(platform::Audio& audio, LoggingService& log) : audio_(audio), log_(log) {
    // Numbers go in rising and are taken from the back, so effects get 28 first and 1 last. The
    // channel shared in a shortage is thus the last one to be lent.
    for (int channel = FIRST_EFFECT_CHANNEL; channel <= platform::AUDIO_CHANNEL_COUNT; ++channel)
        (channel < FIRST_MUSIC_CHANNEL ? freeEffectChannels_ : freeMusicChannels_).push_back(channel);
}

BorrowedChannel AudioChannels::reserveEffectChannel() {
    int channel = FIRST_EFFECT_CHANNEL;
    // In a shortage the borrower gets channel 1 while another still holds it, so a stop or volume
    // change by one is heard by both.
    if (freeEffectChannels_.empty()) {
        log_.print("AUDIO_CHANNELS: ERROR, no more effect channels are avaialbe! Returning channel {}",
                   channel);
    } else {
        channel = takeLast(freeEffectChannels_);
        log_.print("AUDIO_CHANNELS: Returning free channel for effects: {}. Free effects channels={}",
                   channel, freeEffectChannels_.size());
    }
    return {*this, ChannelKind::effect, channel};
}

BorrowedChannel AudioChannels::reserveMusicChannel() {
    int channel = FIRST_MUSIC_CHANNEL;
    if (freeMusicChannels_.empty()) {
        log_.print("AUDIO_CHANNELS: ERROR, no more music channels are avaialbe! Returning channel {}",
                   channel);
    } else {
        channel = takeLast(freeMusicChannels_);
        log_.print("AUDIO_CHANNELS: Returning free channel for music: {}. Free music channels={}", channel,
                   freeMusicChannels_.size());
    }
    return {*this, ChannelKind::music, channel};
}

void AudioChannels::unReserve(ChannelKind kind, int channel) {
    std::vector<int>& free = kind == ChannelKind::effect ? freeEffectChannels_ : freeMusicChannels_;
    // Two holders of a shared channel both give it back. The first return frees it; the second
    // ends here, or the number would be in the list twice and be lent to two borrowers.
    if (std::ranges::find(free, channel) != free.end()) {
        log_.print("AUIDO_CHANNELS: ERROR - {} channel {} is already in the list of free channels",
                   kind == ChannelKind::effect ? "Effect" : "Music", channel);
        return;
    }
    free.push_back(channel);
    audio_.stop(channel);
    // Back to full volume, so the next borrower does not inherit a fade.
    audio_.setVolume(channel, 1);
}

BorrowedChannel& BorrowedChannel::operator=(BorrowedChannel&& other) noexcept {
    // Without this check, a move onto itself would release the channel it is meant to keep.
    if (this == &other) return *this;
    // The channel held so far goes back to its pool before the new one is taken over. The source
    // loses its `pool_`, so its destructor returns nothing.
    release();
    pool_ = std::exchange(other.pool_, nullptr);
    kind_ = other.kind_;
    number_ = other.number_;
    onComplete_ = std::move(other.onComplete_);
    return *this;
}

void BorrowedChannel::release() {
    // Dropped before the channel goes back, because `unReserve` stops the sound and the device
    // reports that stop as well.
    onComplete_.reset();
    if (pool_) std::exchange(pool_, nullptr)->unReserve(kind_, number_);
}

void BorrowedChannel::play(SoundPtr sound, Callback onComplete, int loops) {
    if (!pool_) return;
    // The device reports a stopped sound too, by when the channel may be somebody else's.
    onComplete_ = onComplete ? std::make_shared<Callback>(std::move(onComplete)) : nullptr;
    // The report holds only a weak pointer, so dropping or replacing `onComplete_` silences it,
    // and a moved borrower still gets its call. The locked copy keeps the callback alive while it
    // runs, even if it releases the channel. Without a callback the pointer is empty and nothing
    // is called.
    const auto report = [wanted = std::weak_ptr(onComplete_)](bool /*finished*/) {
        if (const std::shared_ptr<Callback> callback = wanted.lock()) (*callback)();
    };
    pool_->audio_.play(number_, std::move(sound), {.loops = loops, .onComplete = report});
}

void BorrowedChannel::stop() {
    // Cleared before the device is told to stop, so that the report of this stop finds no
    // callback.
    onComplete_.reset();
    if (pool_) pool_->audio_.stop(number_);
}

void BorrowedChannel::pause() {
    if (pool_) pool_->audio_.pause(number_);
}

void BorrowedChannel::resume() {
    if (pool_) pool_->audio_.resume(number_);
}

void BorrowedChannel::setVolume(double volume) {
    if (pool_) pool_->audio_.setVolume(number_, volume);
}

void BorrowedChannel::fade(double volume, Millis time) {
    if (pool_) pool_->audio_.fade(number_, volume, time);
}

bool BorrowedChannel::isPlaying() const {
    // An empty borrower answers false here and in `isPaused`.
    return pool_ && pool_->audio_.isPlaying(number_);
}

bool BorrowedChannel::isPaused() const {
    return pool_ && pool_->audio_.isPaused(number_);
}

}  // namespace slots
