/*
 * Checks how sounds borrow and give back audio channels, how the user's settings silence them, how
 * the lobby music fades and changes, and which folder a sound file is taken from. The tests share
 * a started game on a headless device, and the expectations read its played sounds, volumes and
 * console lines. Sounds enter through PackSounds or UniversalSounds, and both draw effect channels
 * from one pool, so a channel kept by one lowers the count for the other. Completions and fades
 * move on when a test calls run.
 */
#include "services/sound/pack_sounds.hpp"
#include "services/sound/sound_loader.hpp"
#include "services/sound/sound_player.hpp"
#include "services/sound/universal_sounds.hpp"
#include "support/bare_game.hpp"

namespace slots {
namespace {

using namespace testing;
using enum UniversalSound;

class Sounds : public BareGameTest {
protected:
    // The files are added before start, so services created there find them in place. A path such
    // as resource/a/1 stands for version 1 of pack "a", which the tests name as {"a", 1}.
    Sounds() {
        for (const char* file : {"buttonsound.wav", "cards.wav", "tarvik_spin.wav", "ombrel_win_1.wav",
                                 "ombrel_win_2.wav", "ombrel_win_3.wav", "ombrel_win_4.wav"}) {
            device.addResource(std::string("audio/tarvik/") + file);
        }
        for (const char* file : {"a/1/hit.wav", "a/1/miss.wav", "a/1/tune.ogg", "b/1/song.ogg"})
            device.addResource(std::string("resource/") + file);
        start();
    }

    UniversalSounds& universal() { return *app().universalSounds; }
    /// Borrows them all, and gives them back as they were.
    int freeEffectChannels() {
        std::vector<BorrowedChannel> held;
        // Earlier lines must go first, because an old report of zero free channels would end the
        // loop before it borrowed anything.
        device.console.lines.clear();
        while (!device.console.printed("Free effects channels=0"))
            held.push_back(app().audioChannels->reserveEffectChannel());
        const int count = static_cast<int>(held.size());
        while (!held.empty()) held.pop_back();
        return count;
    }
};

TEST_F(Sounds, AnExhaustedPoolSharesItsFirstChannelAndGetsItBackOnce) {
    std::vector<BorrowedChannel> held;
    const auto borrow = [&](int count) {
        std::vector<int> numbers;
        // Each borrowed channel stays in held, so it remains taken after the lambda returns its
        // number.
        while (count-- > 0)
            numbers.push_back(held.emplace_back(app().audioChannels->reserveMusicChannel()).number());
        return numbers;
    };
    // The pool has four music channels, 32 down to 29. The fifth borrower finds it empty and
    // shares 29.
    EXPECT_THAT(borrow(5), ElementsAre(32, 31, 30, 29, 29));
    while (!held.empty()) held.pop_back();
    // Channel 29 was given back twice but entered once, so four borrowers again get four different
    // numbers. A second entry would hand 29 out twice before the pool ran dry.
    EXPECT_THAT(borrow(4), ElementsAre(32, 31, 30, 29));
    EXPECT_TRUE(device.console.printed("Music channel 29 is already in the list"));
    EXPECT_EQ(app().audioChannels->reserveEffectChannel().number(), 28);
}

// Stopping a sound frees channel 28 at once, while its completion arrives later. By then 28
// belongs to the second "hit", which neither that completion nor a further stop or pause of
// "cards" may touch.
TEST_F(Sounds, TheLateCompletionOfAStoppedSoundLeavesTheNextBorrowerAlone) {
    PackSounds pack(app(), {"a", 1});
    pack.play("hit.wav");
    pack.stop("hit.wav");
    universal().play(cards);
    universal().stop(cards);
    pack.play("hit.wav");
    universal().stop(cards);
    universal().pause(cards);
    // All three plays must have landed on 28, or the late completions would have no new borrower
    // to disturb.
    EXPECT_THAT(device.audio.played, Each(Field(&platform::HeadlessAudio::Played::channel, 28)));
    run(500ms);
    EXPECT_TRUE(device.audio.isSounding("hit"));
    EXPECT_EQ(device.audio.volume(28), 1);
    // One of the 28 channels is still held by "hit". A count of 28 would mean that a late
    // completion had given it back too early.
    EXPECT_EQ(freeEffectChannels(), 27);
}

TEST_F(Sounds, EveryChannelComesBack) {
    PackSounds pack(app(), {"a", 1});
    int completed = 0;
    for (int copy = 0; copy < 3; ++copy) {
        universal().play(buttonPressed, SoundSettings::obey, [&] { ++completed; });
        universal().play(tarvik_spin);
        pack.play("hit.wav");
        pack.play("missing.wav");
        universal().play(cans);
        universal().play(lobbyBackgroundNoise);  // missing too, and looping
    }
    run(100ms);
    // Three button sounds and three hits hold a channel each, while the spin sound played three
    // times holds one. The sounds without a file hold none, which leaves 28 - 3 - 1 - 3 = 21.
    EXPECT_EQ(freeEffectChannels(), 28 - 3 - 1 - 3);
    run(5s);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(freeEffectChannels(), 27) << "the spin sound keeps its one until it is stopped";
    universal().stop(tarvik_spin);
    EXPECT_EQ(freeEffectChannels(), 28);
}

TEST_F(Sounds, EffectsStopByTypeOrAll) {
    PackSounds pack(app(), {"a", 1});
    for (const char* file : {"hit.wav", "hit.wav", "miss.wav"}) pack.play(file);
    universal().play(cards);
    // One stop by name ends both copies of "hit" and leaves "miss" sounding.
    pack.stop("hit.wav");
    EXPECT_FALSE(device.audio.isSounding("hit"));
    EXPECT_TRUE(device.audio.isSounding("miss"));
    app().soundPlayer->stopAllEffects();
    EXPECT_FALSE(device.audio.isSounding("miss"));
    // The sound "cards" was started through UniversalSounds, and stopAllEffects leaves it
    // sounding.
    EXPECT_TRUE(device.audio.isSounding("cards"));
}

TEST_F(Sounds, EachSwitchSilencesItsOwnKind) {
    app().shared.user.settings.soundEffectsOn = false;
    // The music is asked for as tune.aac, while the pack holds tune.ogg; the expected name "tune"
    // shows that the file is still found.
    universal().setNewLobbyBackgroundMusic("tune.aac", {"a", 1}, 0.5, -1);
    PackSounds(app(), {"a", 1}).play("hit.wav");
    universal().play(buttonPressed);
    universal().play(cards, SoundSettings::ignore);
    universal().play(lobbyBackgroundMusic);
    // With effects off, the pack's hit and the button sound are dropped. "cards" gets through
    // because it ignores the settings, and the lobby music because it follows the music switch.
    EXPECT_THAT(device.audio.playedNames(), ElementsAre("cards", "tune"));
    EXPECT_EQ(device.audio.played[0].volume, 0.7);
    EXPECT_EQ(device.audio.played[1].channel, 32);

    app().shared.user.settings.gameMusicOn = false;
    // A pause obeys the settings unless told otherwise, so with the music switched off it does
    // nothing and the channel goes on playing. The same call with ignore takes effect.
    universal().pause(lobbyBackgroundMusic);
    EXPECT_TRUE(universal().isChannelPlaying(lobbyBackgroundMusic));
    universal().pause(lobbyBackgroundMusic, SoundSettings::ignore);
    EXPECT_TRUE(universal().isChannelPaused(lobbyBackgroundMusic));
}

TEST_F(Sounds, TheLobbyMusicFadesAndChangesOnlyWithThePack) {
    universal().setNewLobbyBackgroundMusic("tune.aac", {"a", 1}, 0.5, -1);
    universal().play(lobbyBackgroundMusic);
    // The pack is the same as before, so this call changes nothing: later the music still sounds
    // as "tune" and fades in to 0.5, not to 1.
    universal().setNewLobbyBackgroundMusic("other.aac", {"a", 1}, 1, -1);
    universal().fadeOut(lobbyBackgroundMusic, 1s);
    run(2s);
    EXPECT_EQ(device.audio.volume(32), 0);
    universal().fadeIn(lobbyBackgroundMusic, 1s);
    run(2s);
    EXPECT_EQ(device.audio.volume(32), 0.5);
    EXPECT_TRUE(device.audio.isSounding("tune"));

    // Another pack does replace the music, and the next play ends "tune" and starts "song".
    universal().setNewLobbyBackgroundMusic("song.aac", {"b", 1}, 1, -1);
    universal().play(lobbyBackgroundMusic);
    EXPECT_FALSE(device.audio.isSounding("tune"));
    EXPECT_TRUE(device.audio.isSounding("song"));
}

TEST_F(Sounds, WinSoundsTakeTurns) {
    universal().setMachineWinSoundsPrefix("ombrel");
    // Five wins go through the four files and wrap round to the first. Without the restart the
    // sixth would play ombrel_win_2.
    for (int win = 0; win < 5; ++win) universal().playWin();
    universal().restartWinSounds();
    universal().playWin();
    EXPECT_THAT(device.audio.playedNames(), ElementsAre("ombrel_win_1", "ombrel_win_2", "ombrel_win_3",
                                                        "ombrel_win_4", "ombrel_win_1", "ombrel_win_1"));
}

TEST_F(Sounds, BuiltInFilesComeBeforeDownloadedOnes) {
    // hit.wav now lies in both folders and the built-in one wins, while late.wav exists among the
    // documents alone.
    addDocument("resource/a/1", "hit.wav");
    addDocument("resource/a/1", "late.wav");
    const PackSounds pack(app(), {"a", 1}, {"hit.wav", "late.wav"});
    EXPECT_TRUE(device.console.printed("[hit.wav] loaded from RESOURCE DIR"));
    EXPECT_TRUE(device.console.printed("[late.wav] loaded from DOCUMENTS DIR"));
    EXPECT_THROW(app().soundLoader->loadSound({"a", 1}, "hit.mp3"), std::invalid_argument);
}

}  // namespace
}  // namespace slots
