#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace slots {
class JsonReader;
}

namespace slots::bake::sound {

/// An instrument of the sound font.
struct Patch {
    int bank = 0;
    int program = 0;
};

/// What no instrument can play. `Hit` and `Wind` are noise around the note's pitch; `Hit` and `Ping` die
/// away, `Wind` and `Buzz` swell and ebb.
enum class Oscillator { Hit, Wind, Ping, Buzz };

using Instrument = std::variant<Patch, Oscillator>;

/// The names that scores may use.
struct Orchestra {
    std::string soundFont;
    std::map<std::string, Instrument, std::less<>> instruments;
    /// The keys of a drum kit.
    std::map<std::string, int, std::less<>> drums;
};

struct Note {
    /// Both in seconds.
    double start = 0;
    double length = 0;
    /// A MIDI key: 60 is middle C.
    int key = 0;
    /// Semitones that it slides while it lasts.
    int glide = 0;
    int velocity = 0;
};

struct Track {
    Instrument instrument;
    /// Decibels against the other tracks, which are all made equally loud first.
    double gain = 0;
    /// From -100 (left) to 100.
    double pan = 0;
    std::vector<Note> notes;
};

struct Score {
    std::vector<Track> tracks;
    double seconds = 0;
    bool loops = false;
    /// Of its loudest moment, in dBFS.
    double loudness = 0;
    /// How much reverberation, from 0 to 127.
    int room = 0;
};

/// Both throw a `DataError` that names the file and the key.
Orchestra readOrchestra(const JsonReader& json);
Score readScore(const JsonReader& json, const Orchestra& orchestra);

}  // namespace slots::bake::sound
