/*
 * Controls the lobby's two sound channels, music and hall noise, each under its own player
 * setting. The constructor hands the page's music to the sound service, so start must come after
 * it. Later changes of the settings and the ways out of the lobby pause, resume or stop the same
 * channels.
 */
#include "scenes/lobby/lobby_sound.hpp"

#include "services/player/user_facade_service.hpp"
#include "services/sound/universal_sounds.hpp"

namespace slots::lobby {
namespace {

constexpr UniversalSound MUSIC = UniversalSound::lobbyBackgroundMusic;
constexpr UniversalSound NOISE = UniversalSound::lobbyBackgroundNoise;

}  // namespace

LobbySound::LobbySound(const LobbyPage& page) : screen_(page.screen), sounds_(*screen_.app.universalSounds) {
    const LobbyConfig::Music& music = page.config.backgroundMusic;
    sounds_.setNewLobbyBackgroundMusic(music.fileName, page.pack, music.volume, music.loops);
}

void LobbySound::start() {
    reinitializeLobbyEffects(screen_.user().settings.soundEffectsOn);
    reinitializeLobbyMusic(screen_.user().settings.gameMusicOn);
}

void LobbySound::checkIfValuesAreChangedAndReinitializeLobbyMusicAndEffects(bool musicOn, bool effectsOn) {
    screen_.step("checkIfValuesAreChangedAndReinitializeLobbyMusicAndEffects");
    screen_.print("LOBBY: REINITIALIZING MUSIC, SOUND = {}, {}", musicOn, effectsOn);
    screen_.app.userFacadeService->update([&](UserRecord& user) {
        // The exchange stores the new value and returns the old one, so a channel is touched just
        // when its setting differs. If effects were on and stay on, the noise plays on
        // undisturbed.
        if (std::exchange(user.settings.soundEffectsOn, effectsOn) != effectsOn)
            reinitializeLobbyEffects(effectsOn);
        if (std::exchange(user.settings.gameMusicOn, musicOn) != musicOn) reinitializeLobbyMusic(musicOn);
    });
}

void LobbySound::stopLobbyMusic() {
    screen_.step("stopLobbyMusic");
    sounds_.stop(MUSIC);
    sounds_.stop(NOISE);
}

// The noise is paused, so turn can resume it where it was. The music is stopped and rewound, so
// turn plays it from the beginning.
void LobbySound::leaveForMachine() {
    sounds_.pause(NOISE);
    sounds_.stop(MUSIC);
    sounds_.rewind(MUSIC);
}

void LobbySound::reinitializeLobbyMusic(bool on) {
    screen_.step("reinitializeLobbyMusic");
    turn(MUSIC, on);
}

void LobbySound::reinitializeLobbyEffects(bool on) {
    screen_.step("reinitializeLobbyEffects");
    turn(NOISE, on);
}

// Turning off pauses a playing channel and leaves a silent one alone. Turning on resumes a paused
// channel and otherwise plays it. The settings are ignored in these calls because the caller has
// already decided by them, and during an update the stored value is just changing.
void LobbySound::turn(UniversalSound sound, bool on) {
    if (!on) {
        if (sounds_.isChannelPlaying(sound)) sounds_.pause(sound, SoundSettings::ignore);
    } else if (sounds_.isChannelPaused(sound)) {
        sounds_.resume(sound, SoundSettings::ignore);
    } else {
        sounds_.play(sound, SoundSettings::ignore);
    }
}

}  // namespace slots::lobby
