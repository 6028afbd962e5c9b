/*
 * Keeps the time of each channel itself, from the frame times handed to `advance`, and tells a
 * backend through the `on...` hooks what should be heard. A sound that runs out and one that is
 * cut off both go through `complete`, which empties the channel and posts the listener's callback
 * to `calls_`, so that a callback cannot change a channel while `advance` is still working on it.
 * Channel numbers start at 1.
 */
#include "platform/channel_audio.hpp"

#include <algorithm>

namespace slots::platform {

void ChannelAudio::advance(Millis time) {
    for (int number = 1; number <= AUDIO_CHANNEL_COUNT; ++number) {
        advanceFade(number, time);
        if (!isPlaying(number)) continue;
        auto& channel = at(number);
        channel.position += time;
        if (channel.position < channel.sound->length()) continue;
        if (channel.options.loops == 0) {
            complete(number, true);
            continue;
        }
        channel.position -= channel.sound->length();
        // A negative count stays as it is and loops for ever; a count of 2 gives three passes in
        // all.
        if (channel.options.loops > 0) --channel.options.loops;
    }
}

void ChannelAudio::advanceFade(int number, Millis time) {
    auto& channel = at(number);
    if (!channel.fade) return;
    // Also catches a fade with no time left, which would otherwise divide by zero below.
    if (channel.fade->left <= time) return setVolume(number, channel.fade->target);
    // Covers the share of the remaining way that this frame has of the remaining time, which keeps
    // the fade linear: from 1 to 0 with 100 ms left, frames of 25 ms give 0.75, then 0.5.
    channel.volume += (channel.fade->target - channel.volume) * (time / channel.fade->left);
    channel.fade->left -= time;
    onVolume(number, channel.volume);
}

void ChannelAudio::reset() {
    for (int number = 1; number <= AUDIO_CHANNEL_COUNT; ++number) {
        at(number) = {};
        onStop(number);
        onVolume(number, 1);
    }
}

std::shared_ptr<Sound> ChannelAudio::load(const std::filesystem::path& file, SoundKind kind) {
    auto playable = file;
    if (playable.extension() == ".aac") playable.replace_extension(".ogg");
    return open(playable, kind);
}

void ChannelAudio::play(int number, std::shared_ptr<Sound> sound, PlayOptions options) {
    stop(number);
    auto& channel = at(number);
    channel.sound = std::static_pointer_cast<TimedSound>(std::move(sound));
    channel.options = std::move(options);
    if (!channel.sound) return complete(number, true);
    onStart(number, channel.sound, channel.options.loops);
}

void ChannelAudio::stop(int channel) {
    if (at(channel).sound) complete(channel, false);
    onStop(channel);
}

void ChannelAudio::complete(int number, bool finished) {
    auto& channel = at(number);
    if (channel.options.onComplete) {
        calls_.post([call = std::move(channel.options.onComplete), finished] { call(finished); });
    }
    // Volume and a running fade belong to the channel and outlast the sound.
    channel = {.volume = channel.volume, .fade = channel.fade};
}

void ChannelAudio::pause(int channel) {
    setPaused(channel, true);
}

void ChannelAudio::resume(int channel) {
    setPaused(channel, false);
}

void ChannelAudio::setPaused(int channel, bool paused) {
    if (!at(channel).sound) return;
    at(channel).paused = paused;
    onPause(channel, paused);
}

void ChannelAudio::rewind(const Sound& sound) {
    for (int number = 1; number <= AUDIO_CHANNEL_COUNT; ++number) {
        if (soundOn(number) != &sound) continue;
        at(number).position = Millis{0};
        onRewind(number);
    }
}

void ChannelAudio::setVolume(int channel, double volume) {
    at(channel).fade.reset();
    at(channel).volume = std::clamp(volume, 0.0, 1.0);
    onVolume(channel, at(channel).volume);
}

void ChannelAudio::fade(int channel, double volume, Millis time) {
    at(channel).fade = Fade{std::clamp(volume, 0.0, 1.0), time};
}

}  // namespace slots::platform
