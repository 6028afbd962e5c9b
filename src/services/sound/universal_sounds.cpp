/*
 * Keeps one descriptor per shared sound, with its handle, volume, loop count and the channels now
 * playing it. `load` fills the map and must run first, because the other calls look names up with
 * `at`, which throws for an absent one. `play` adds a channel to the descriptor's list, and the
 * control calls reach the last one through `channelFor`, which also checks the player's settings.
 * The machine sounds go through a chosen family, and the lobby music gets its file later from a
 * pack.
 */
#include "services/sound/universal_sounds.hpp"

#include <algorithm>
#include <array>

#include "content/edition.hpp"
#include "platform/audio.hpp"
#include "platform/platform.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/shared_state.hpp"
#include "services/sound/sound_loader.hpp"

namespace slots {
namespace {

using enum UniversalSound;

struct NamedSound {
    UniversalSound sound;
    std::string_view name;
    std::string_view file;
    double volume = 1;
    // Empty means a one-shot, which frees its channel at its end. A number, even 2, puts the sound
    // on the looping path of `play`, where the channel is kept.
    std::optional<int> loops{};
};

// A row without a volume plays at 1. `lobbyBackgroundMusic` has no row because `load` adds it by
// hand, as music and without a file.
constexpr auto NAMED_SOUNDS = std::to_array<NamedSound>({
    {buttonPressed, "buttonPressed", "buttonsound.wav"},
    {betPlusPressed, "betPlusPressed", "betplus.wav", 0.4},
    {betMinusPressed, "betMinusPressed", "betminus.wav", 0.3},
    {paytablePressed, "paytablePressed", "paytable.wav"},
    {wheelSwitch, "wheelSwitch", "wheel_switch.wav", 0.3},
    {buffsOverlayBtnPressed, "buffsOverlayBtnPressed", "buffs.wav"},
    {cans, "cans", "cans.wav"},
    {cards, "cards", "cards.wav", 0.7},
    {fiveOfAKind, "fiveOfAKind", "5ok.aac"},
    {megaWinLong, "megaWinLong", "megawin_long.aac"},
    {newLevel, "newLevel", "newlevel.aac"},
    {tarvik_spin, "tarvik_spin", "tarvik_spin.wav", 0.7, 2},
    {tarvik_reelStop, "tarvik_reelStop", "tarvik_reel_stop.wav", 0.7},
    {tarvik_win1, "tarvik_win1", "tarvik_win_1.wav", 0.8},
    {tarvik_win2, "tarvik_win2", "tarvik_win_2.wav", 0.8},
    {tarvik_win3, "tarvik_win3", "tarvik_win_3.wav", 0.8},
    {tarvik_win4, "tarvik_win4", "tarvik_win_4.wav", 0.8},
    {ombrel_spin, "ombrel_spin", "ombrel_spin.wav", 0.7, 2},
    {ombrel_reelStop, "ombrel_reelStop", "ombrel_reel_stop.wav", 0.7},
    {ombrel_win1, "ombrel_win1", "ombrel_win_1.wav", 0.8},
    {ombrel_win2, "ombrel_win2", "ombrel_win_2.wav", 0.8},
    {ombrel_win3, "ombrel_win3", "ombrel_win_3.wav", 0.8},
    {ombrel_win4, "ombrel_win4", "ombrel_win_4.wav", 0.8},
    {lobbyBackgroundNoise, "lobbyBackgroundNoise", "lobby_background_noise.aac", 0.2, platform::LOOP_FOREVER},
    {lobbyLeverDown, "lobbyLeverDown", "lobby_lever_down.wav"},
    {screenWheelRotation, "screenWheelRotation", "screen_wheel_rotation.aac"},
});

struct Family {
    std::string_view prefix;
    UniversalSound spin;
    UniversalSound reelStop;
    std::array<UniversalSound, 4> wins;
};

// `family_` is an index into this table and starts at 0, so the first row is in use until a prefix
// is set.
constexpr auto FAMILIES = std::to_array<Family>({
    {"tarvik", tarvik_spin, tarvik_reelStop, {tarvik_win1, tarvik_win2, tarvik_win3, tarvik_win4}},
    {"ombrel", ombrel_spin, ombrel_reelStop, {ombrel_win1, ombrel_win2, ombrel_win3, ombrel_win4}},
});

}  // namespace

void UniversalSounds::load() {
    const std::string& prefix = app_.edition.getPrefix(PrefixKind::Audio);
    // The descriptors keep views of the names, which stay valid because they point at string
    // literals.
    for (const NamedSound& named : NAMED_SOUNDS) {
        descriptors_[named.sound] = {
            .name = named.name,
            .handler = app_.soundLoader->loadUniversalSound(fmt::format("audio/{}/{}", prefix, named.file)),
            .volume = named.volume,
            .loops = named.loops};
    }
    descriptors_[lobbyBackgroundMusic] = {.name = "lobbyBackgroundMusic", .type = ChannelKind::music};
}

void UniversalSounds::play(UniversalSound name, SoundSettings settings, Callback onComplete) {
    // The completion callback keeps this reference. Map elements don't move when others are added,
    // so it still holds when the sound ends.
    SoundDescriptor& sound = descriptors_.at(name);
    if (!isAllowed(sound, settings)) return;
    // Drops the earlier run of a looping sound before a new channel is reserved, so two loops of
    // it never overlap. One-shots skip this and may pile up.
    if (sound.loops) sound.channels.clear();
    AudioChannels& pool = *app_.audioChannels;
    const auto channel = sound.channels.insert(sound.channels.end(), sound.type == ChannelKind::music
                                                                         ? pool.reserveMusicChannel()
                                                                         : pool.reserveEffectChannel());
    // Volume belongs to the channel, not to the handle, so it is set anew for each copy.
    channel->setVolume(sound.volume);
    app_.loggingService->print("UNIVERSAL_AUDIO: Playing sound name=[{}] on channel={} with volume={}",
                               sound.name, channel->number(), sound.volume);
    // A loop is given no callback: `onComplete` is dropped and the entry stays until `stop` or the
    // next `play`. A looping sound with a null handle takes the one-shot path below, whose
    // callback removes the entry.
    if (sound.loops && sound.handler) {
        channel->play(sound.handler, {}, *sound.loops);
        return;
    }
    channel->play(sound.handler, [&sound, channel, onComplete = std::move(onComplete)] {
        // Erased before `onComplete` runs, so a call made from there no longer finds this copy in
        // the list.
        sound.channels.erase(channel);
        if (onComplete) onComplete();
    });
}

void UniversalSounds::stop(UniversalSound name, SoundSettings settings) {
    SoundDescriptor& sound = descriptors_.at(name);
    // `channelFor` returns the last entry, the same one that `pop_back` removes. With three copies
    // playing, one call ends the latest and leaves two. Null can also mean that the sound is
    // switched off, so the setting is asked again and the warning is kept for a sound with no
    // copy.
    if (channelFor("Stopping", name, settings)) {
        sound.channels.pop_back();
    } else if (isAllowed(sound, settings)) {
        app_.loggingService->print("AUDIO_CHANNELS: WARNING, CHANNEL IS NIL!");
    }
}

void UniversalSounds::pause(UniversalSound name, SoundSettings settings) {
    if (BorrowedChannel* channel = channelFor("Pausing", name, settings)) channel->pause();
}

void UniversalSounds::resume(UniversalSound name, SoundSettings settings) {
    if (BorrowedChannel* channel = channelFor("Resuming", name, settings)) channel->resume();
}

void UniversalSounds::rewind(UniversalSound name, SoundSettings settings) {
    const SoundPtr& handler = descriptors_.at(name).handler;
    // Rewinding works on the handle, which the copies share, and not on a channel. It still needs
    // a live copy, and a handle that isn't null.
    if (channelFor("Rewinding", name, settings) && handler) app_.platform.audio.rewind(*handler);
}

void UniversalSounds::fadeIn(UniversalSound name, Millis time) {
    // Returns to the sound's own volume, not to full: `lobbyBackgroundNoise` rises to 0.2.
    if (BorrowedChannel* channel = channelFor("Fading IN", name, SoundSettings::obey))
        channel->fade(descriptors_.at(name).volume, time);
}

void UniversalSounds::fadeOut(UniversalSound name, Millis time) {
    // Fading to 0 is not a stop. The entry stays in the list, so a later `fadeIn` can bring the
    // same copy back.
    if (BorrowedChannel* channel = channelFor("Fading OUT", name, SoundSettings::obey))
        channel->fade(0, time);
}

bool UniversalSounds::isChannelPaused(UniversalSound name) const {
    const std::list<BorrowedChannel>& channels = descriptors_.at(name).channels;
    // The two queries ignore the player's settings and log nothing. With no copy in the list the
    // answer is false.
    return !channels.empty() && channels.back().isPaused();
}

bool UniversalSounds::isChannelPlaying(UniversalSound name) const {
    const std::list<BorrowedChannel>& channels = descriptors_.at(name).channels;
    return !channels.empty() && channels.back().isPlaying();
}

void UniversalSounds::setMachineWinSoundsPrefix(std::string_view prefix) {
    const auto found = std::ranges::find(FAMILIES, prefix, &Family::prefix);
    // Thrown before `family_` changes, so an unknown prefix leaves the former family in use.
    if (found == FAMILIES.end()) throw std::invalid_argument(fmt::format("No sound family \"{}\"", prefix));
    family_ = static_cast<std::size_t>(found - FAMILIES.begin());
}

UniversalSound UniversalSounds::spinSound() const {
    return FAMILIES.at(family_).spin;
}

UniversalSound UniversalSounds::reelStopSound() const {
    return FAMILIES.at(family_).reelStop;
}

void UniversalSounds::playWin() {
    const auto& wins = FAMILIES.at(family_).wins;
    play(wins.at(nextWin_));
    // The index runs 0, 1, 2, 3 and back to 0, and moves on even when effects are switched off. A
    // change of family doesn't reset it: after two wins the new family starts at its third sound,
    // unless `restartWinSounds` is called.
    nextWin_ = (nextWin_ + 1) % wins.size();
}

void UniversalSounds::setNewLobbyBackgroundMusic(std::string_view fileName, const Pack& pack, double volume,
                                                 std::optional<int> loops) {
    // Only the pack's name is compared, so another file, volume or loop count from the same pack
    // is ignored.
    if (pack.name == lobbyMusicPackName_) return;
    SoundDescriptor& music = descriptors_.at(lobbyBackgroundMusic);
    // Ends the old music before its handle is replaced. The new music is not started here; the
    // caller must call `play`.
    music.channels.clear();
    music.handler = app_.soundLoader->loadSound(pack, fileName);
    music.volume = volume;
    music.loops = loops;
    lobbyMusicPackName_ = pack.name;
}

bool UniversalSounds::isAllowed(const SoundDescriptor& sound, SoundSettings settings) const {
    // Read at each call, so a changed switch counts from the next call on. It doesn't end a copy
    // that is already playing.
    const UserSettings& chosen = app_.shared.user.settings;
    return settings == SoundSettings::ignore ||
           (sound.type == ChannelKind::music ? chosen.gameMusicOn : chosen.soundEffectsOn);
}

BorrowedChannel* UniversalSounds::channelFor(std::string_view action, UniversalSound name,
                                             SoundSettings settings) {
    SoundDescriptor& sound = descriptors_.at(name);
    if (!isAllowed(sound, settings) || sound.channels.empty()) return nullptr;
    app_.loggingService->print("UNIVERSAL_AUDIO: {} sound name=[{}] on channel={}", action, sound.name,
                               sound.channels.back().number());
    // Points into the list, so it must not be used after the entry is removed.
    return &sound.channels.back();
}

}  // namespace slots
