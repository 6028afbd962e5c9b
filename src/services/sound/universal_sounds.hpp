#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "services/packs/pack.hpp"
#include "services/sound/audio_channels.hpp"
#include "services/sound/universal_sound.hpp"

namespace slots {

/// Whether a call does nothing while the player has its kind of sound switched off.
enum class SoundSettings { obey, ignore };

/// Plays the shared sounds by name. Copies of a one-shot sound overlap, and each gives its channel back when
/// it ends. A looping sound keeps its one channel until it is stopped or played anew. The calls other than
/// `play` act on the latest copy, and on nothing once that is over.
class UniversalSounds {
public:
    explicit UniversalSounds(App& app) : app_(app) {}

    void load();

    /// `onComplete` runs when a one-shot sound has played to its end.
    void play(UniversalSound name, SoundSettings settings = SoundSettings::obey, Callback onComplete = {});
    void stop(UniversalSound name, SoundSettings settings = SoundSettings::obey);
    void pause(UniversalSound name, SoundSettings settings = SoundSettings::obey);
    void resume(UniversalSound name, SoundSettings settings = SoundSettings::obey);
    void rewind(UniversalSound name, SoundSettings settings = SoundSettings::obey);
    void fadeIn(UniversalSound name, Millis time);
    void fadeOut(UniversalSound name, Millis time);
    bool isChannelPaused(UniversalSound name) const;
    bool isChannelPlaying(UniversalSound name) const;

    /// Chooses the family of the spin, reel-stop and win sounds: "tarvik" or "ombrel".
    void setMachineWinSoundsPrefix(std::string_view prefix);
    UniversalSound spinSound() const;
    UniversalSound reelStopSound() const;
    /// Plays the family's four win sounds in turn.
    void playWin();
    void restartWinSounds() { nextWin_ = 0; }

    /// Does nothing when the music comes from that pack already.
    void setNewLobbyBackgroundMusic(std::string_view fileName, const Pack& pack, double volume,
                                    std::optional<int> loops);

private:
    struct SoundDescriptor {
        std::string_view name;
        SoundPtr handler;
        ChannelKind type = ChannelKind::effect;
        double volume = 1;
        std::optional<int> loops;
        std::list<BorrowedChannel> channels;  // the latest copy last
    };

    bool isAllowed(const SoundDescriptor& sound, SoundSettings settings) const;
    BorrowedChannel* channelFor(std::string_view action, UniversalSound name, SoundSettings settings);

    App& app_;
    std::map<UniversalSound, SoundDescriptor> descriptors_;
    std::string lobbyMusicPackName_;
    std::size_t family_ = 0;
    std::size_t nextWin_ = 0;
};

}  // namespace slots
