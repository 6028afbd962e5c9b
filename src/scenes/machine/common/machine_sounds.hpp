#pragma once

#include <list>
#include <string_view>

#include "services/sound/audio_channels.hpp"
#include "stage/scope.hpp"

namespace slots {

class Screen;
struct Pack;

/// A machine's own music, which repeats after a pause while the player is idle, and its two jingles.
class SlotmachineSpecificSounds {
public:
    SlotmachineSpecificSounds(Screen& screen, const Pack& pack, bool withMusic);
    ~SlotmachineSpecificSounds();

    /// `force` plays although the player's setting still reads off.
    void scheduleBackgroundPlay(Millis delay, bool force = false);
    /// Does nothing while the setting reads off, so call it before that is saved.
    void stopBackground();
    void playBonus() { playJingle(bonus_, "bonus"); }
    void playScatter() { playJingle(scatter_, "scatter"); }

private:
    void playBackground(bool force);
    void playJingle(const SoundPtr& sound, std::string_view name);

    Screen& screen_;
    stage::Scope musicTimer_;
    SoundPtr music_;
    SoundPtr bonus_;
    SoundPtr scatter_;
    BorrowedChannel musicChannel_;
    std::list<BorrowedChannel> jingles_;
};

}  // namespace slots
