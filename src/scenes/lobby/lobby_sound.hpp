#pragma once

#include "scenes/lobby/lobby_page.hpp"

namespace slots {
class UniversalSounds;
}

namespace slots::lobby {

/// The page's music and the murmur of the hall.
class LobbySound {
public:
    explicit LobbySound(const LobbyPage& page);

    /// Plays or resumes what the player's settings allow.
    void start();
    /// Saves both settings, and applies those that changed.
    void checkIfValuesAreChangedAndReinitializeLobbyMusicAndEffects(bool musicOn, bool effectsOn);
    void stopLobbyMusic();
    /// On the player's return the murmur goes on, and the music begins again.
    void leaveForMachine();

private:
    void reinitializeLobbyMusic(bool on);
    void reinitializeLobbyEffects(bool on);
    void turn(UniversalSound sound, bool on);

    Screen& screen_;
    UniversalSounds& sounds_;
};

}  // namespace slots::lobby
