/*
 * Plays a machine's music on one reserved channel and its jingles on channels borrowed for each
 * playing. Music runs in a loop of timer, playback and pause, and the player's settings are read
 * again at each stage.
 */
#include "scenes/machine/common/machine_sounds.hpp"

#include "services/player/user_record.hpp"
#include "services/sound/sound_loader.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

constexpr Millis REPLAY_PAUSE = 3000ms;

}  // namespace

SlotmachineSpecificSounds::SlotmachineSpecificSounds(Screen& screen, const Pack& pack, bool withMusic)
    : screen_(screen),
      musicTimer_(screen.childScope()),
      music_(withMusic ? screen.app.soundLoader->loadSound(pack, "music.aac") : nullptr),
      bonus_(screen.app.soundLoader->loadSound(pack, "bonus.aac")),
      scatter_(screen.app.soundLoader->loadSound(pack, "scatter.aac")) {
    // Without music no channel is reserved, and scheduling returns early.
    if (music_) musicChannel_ = screen.app.audioChannels->reserveMusicChannel();
}

SlotmachineSpecificSounds::~SlotmachineSpecificSounds() {
    screen_.print("SLOT_MACHINE_SPECIFIC_SOUNDS: Cleanup!");
}

void SlotmachineSpecificSounds::scheduleBackgroundPlay(Millis delay, bool force) {
    if (!music_ || !(force || screen_.user().settings.gameMusicOn)) return;
    // Keeps at most one start pending, so a new request replaces the earlier one.
    musicTimer_.cancelAll();
    musicTimer_.after(delay, [this, force] { playBackground(force); });
}

// The setting may have changed during the delay, so it is checked again.
void SlotmachineSpecificSounds::playBackground(bool force) {
    if (!force && !screen_.user().settings.gameMusicOn) return;
    screen_.print("SLOT_MACHINE_SPECIFIC_SOUNDS: Playing background on channel = {}", musicChannel_.number());
    // The replay is not forced: a forced start plays once, and goes on only if the setting then
    // reads on.
    musicChannel_.play(music_, [this] { scheduleBackgroundPlay(REPLAY_PAUSE); });
}

void SlotmachineSpecificSounds::stopBackground() {
    if (!screen_.user().settings.gameMusicOn) return;
    screen_.print("SLOT_MACHINE_SPECIFIC_SOUNDS: Stopping background on channel = {}",
                  musicChannel_.number());
    // A start still waiting would otherwise bring the music back after the stop.
    musicTimer_.cancelAll();
    musicChannel_.stop();
}

void SlotmachineSpecificSounds::playJingle(const SoundPtr& sound, std::string_view name) {
    if (!sound || !screen_.user().settings.soundEffectsOn) return;
    // Jingles may overlap, each on its own channel. A list keeps the captured iterator valid while
    // others come and go.
    const auto channel = jingles_.insert(jingles_.end(), screen_.app.audioChannels->reserveEffectChannel());
    screen_.print("SLOT_MACHINE_SPECIFIC_SOUNDS: Playing {} on channel = {}", name, channel->number());
    channel->play(sound, [this, channel] { jingles_.erase(channel); });
}

}  // namespace slots
