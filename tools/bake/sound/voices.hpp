#pragma once

#include <string>
#include <vector>

#include "bake/sound/audio.hpp"
#include "bake/sound/score.hpp"

namespace slots::bake::sound {

/// Both add the notes to `audio`, which is silent and long enough for them to ring out.
void playPatch(const std::string& soundFont, Patch patch, int room, const std::vector<Note>& notes,
               Audio& audio);
void playOscillator(Oscillator oscillator, const std::vector<Note>& notes, Audio& audio);

}  // namespace slots::bake::sound
