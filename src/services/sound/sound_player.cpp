/*
 * Holds a list entry for each effect in progress, pairing the sound with its borrowed channel. An
 * entry leaves when its sound ends or a stop call removes it, which gives up the channel.
 */
#include "services/sound/sound_player.hpp"

#include "services/analytics/logging_service.hpp"
#include "services/player/user_record.hpp"

namespace slots {

void SoundPlayer::playEffect(const SoundPtr& sound) {
    if (!user_.settings.soundEffectsOn) return;
    log_.print("SOUND_PLAYER: Playing effect");
    // The entry must exist before playback starts, because the callback erases it by iterator. A
    // list keeps that iterator valid while other effects come and go.
    const auto effect = playing_.insert(playing_.end(), {sound, channels_.reserveEffectChannel()});
    effect->channel.play(sound, [this, effect] {
        log_.print("SOUND_PLAYER: Releasing channel for effect");
        playing_.erase(effect);
    });
}

void SoundPlayer::stopAllEffectsOfType(const SoundPtr& sound) {
    playing_.remove_if([&](const Effect& effect) { return effect.sound == sound; });
}

void SoundPlayer::stopAllEffects() {
    log_.print("SOUND_PLAYER: Stopping ALL effects, total # = {}", playing_.size());
    playing_.clear();
}

}  // namespace slots
