#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace slots::bake::sound {

constexpr int OCTAVE = 12;

/// The MIDI key of a note such as "c4", "f#5" or "bb2".
std::optional<int> keyOf(std::string_view note);

struct Chord {
    /// Semitones above C.
    int root = 0;
    /// Semitones above the root: the root itself, the third, the fifth and perhaps a fourth tone.
    std::vector<int> intervals;

    /// From a name such as "C", "F#m" or "Bb7".
    static std::optional<Chord> named(std::string_view name);

    /// The keys of a degree ("1", "3", "5", "7", "8", "10", "12") or of the whole chord ("X") near the C of
    /// `octave`; none for any other word.
    std::vector<int> keys(std::string_view degree, int octave) const;
};

}  // namespace slots::bake::sound
