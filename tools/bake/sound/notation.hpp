#pragma once

#include <vector>

#include "bake/sound/harmony.hpp"
#include "bake/sound/score.hpp"

namespace slots::bake::sound {

/// What the tracks of one score share.
struct Meter {
    double stepSeconds = 0;
    int stepsPerBar = 0;
    /// The part of a step by which every second step comes late.
    double swing = 0;
    /// The chords of each bar, which share it evenly. Only tunes have any.
    std::vector<std::vector<Chord>> bars;

    double tuneSteps() const { return static_cast<double>(bars.size()) * stepsPerBar; }
};

struct WrittenTrack {
    Track track;
    double seconds = 0;
};

/// Reads a text, or a list of texts, in the notation of docs/sound.md. In a tune the track is repeated until
/// the chords run out.
WrittenTrack readTrack(const JsonReader& json, const Meter& meter, const Orchestra& orchestra);

}  // namespace slots::bake::sound
