#pragma once

#include <list>

#include "services/sound/audio_channels.hpp"

namespace slots {

struct UserRecord;

/// Plays the one-shot effects of packs, each on a channel of its own.
class SoundPlayer {
public:
    SoundPlayer(AudioChannels& channels, const UserRecord& sharedUser, LoggingService& log)
        : channels_(channels), user_(sharedUser), log_(log) {}

    /// Does nothing while the player has effects switched off.
    void playEffect(const SoundPtr& sound);
    void stopAllEffectsOfType(const SoundPtr& sound);
    void stopAllEffects();

private:
    struct Effect {
        SoundPtr sound;
        BorrowedChannel channel;
    };

    AudioChannels& channels_;
    const UserRecord& user_;
    LoggingService& log_;
    std::list<Effect> playing_;
};

}  // namespace slots
