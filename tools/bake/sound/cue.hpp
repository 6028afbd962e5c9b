#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/sound/audio.hpp"
#include "bake/sound/score.hpp"

namespace slots::bake::sound {

/// One score as a recipe uses it.
struct Layer {
    Score score;
    /// Names the score in error messages.
    std::string name;
    double delaySeconds = 0;
    std::optional<double> longestSeconds;
};

/// All that goes into one sound file.
struct Cue {
    std::string soundFont;
    std::vector<Layer> layers;
    /// Of everything that decides how it sounds, the code aside.
    std::string fingerprint;
};

/// Plays and masters it.
Audio render(const Cue& cue);

}  // namespace slots::bake::sound
