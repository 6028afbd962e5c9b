/*
 * Turns the text of a track into timed notes. wordsOf first writes out the repeats; TrackReader
 * then takes the first word as the instrument and goes through the rest, where a word either
 * changes how later notes are played or plays notes and moves the position on. Positions are
 * counted in steps and become seconds only when a note is stored, which is where swing comes in.
 * In a tune the words are gone through again until the chords are used up.
 */
#include "bake/sound/notation.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/sound/words.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake::sound {
namespace {

// In steps. Lengths such as thirds do not add up exactly, so comparisons of positions allow for
// this much.
constexpr double ROUNDING = 1e-3;
constexpr int HIGHEST_MIDI_VALUE = 127;

/// The words of a track, with every "( ... )*n" written out.
std::vector<std::string> wordsOf(const JsonReader& json) {
    std::vector<std::string> words;
    // Where each open repeat begins in `words`, the innermost last. It outlives a line, so a
    // repeat may span several.
    std::vector<std::size_t> opened;
    for (const JsonReader& line : json.json().getIf<Json::Array>() ? json.items() : std::vector{json}) {
        for (const std::string& word : split(line.as<std::string>())) {
            if (word == "(") {
                opened.push_back(words.size());
            } else if (const auto times = numberIn(word, ")*")) {
                if (opened.empty()) json.fail("a repeat is closed that was never opened");
                // A copy, since inserting into `words` may move its elements. The group already
                // stands there once, hence the count from 1: "( a b )*3" adds two more.
                const std::vector group(words.begin() + static_cast<std::ptrdiff_t>(opened.back()),
                                        words.end());
                opened.pop_back();
                for (int pass = 1; pass < *times; ++pass)
                    words.insert(words.end(), group.begin(), group.end());
            } else {
                words.push_back(word);
            }
        }
    }
    if (!opened.empty()) json.fail("a repeat is never closed");
    if (words.empty()) json.fail("the track is empty");
    return words;
}

// Reads one track and is then spent: position and notes build up over the passes. It holds
// references, so its arguments must outlive it.
class TrackReader {
public:
    TrackReader(const JsonReader& json, const Meter& meter, const Orchestra& orchestra)
        : json_(json), meter_(meter), orchestra_(orchestra) {}

    WrittenTrack read() {
        const std::vector<std::string> words = wordsOf(json_);
        const auto instrument = orchestra_.instruments.find(words.front());
        if (instrument == orchestra_.instruments.end())
            json_.fail(fmt::format("unknown instrument \"{}\"", words.front()));
        track_.instrument = instrument->second;

        // Without chords tuneSteps is 0 and one pass is enough. With 64 steps of chords, a track
        // of 32 steps plays twice, while one of 24 reaches 72 and is refused.
        do {
            const double start = position_;
            // Starts each pass afresh; otherwise "up", "fade" and "x" would pile up from one pass
            // to the next.
            manner_ = {};
            for (auto word = words.begin() + 1; word != words.end(); ++word)
                if (!direct(*word)) play(*word);
            // A pass that takes no time would repeat forever.
            if (position_ <= start || track_.notes.empty()) json_.fail("the track has no notes");
        } while (position_ < meter_.tuneSteps() - ROUNDING);
        if (!meter_.bars.empty() && position_ > meter_.tuneSteps() + ROUNDING)
            json_.fail("the track does not end with the chords");
        return {track_, secondsAt(position_)};
    }

private:
    /// How the following notes are played.
    struct Manner {
        double unit = 1;
        double velocity = 90;
        double gate = 0.95;
        int octave = 4;
        int transposition = 0;
    };

    /// Obeys a word that takes no time; false for any other.
    bool direct(const std::string& word) {
        if (word == "|") {
            // The remainder is the signed distance to the nearest bar line, so a position just
            // short of one passes as well as one just past it.
            if (std::abs(std::remainder(position_, meter_.stepsPerBar)) > ROUNDING)
                json_.fail(fmt::format("the bar line after step {:g} is inside a bar", position_));
        } else if (const auto gain = numberIn(word, "", "dB")) {
            track_.gain = *gain;
        } else if (const auto pan = numberIn(word, "pan")) {
            track_.pan = std::clamp(*pan, -100.0, 100.0);
        } else if (const auto velocity = numberIn(word, "vel")) {
            manner_.velocity = *velocity;
        } else if (const auto fade = numberIn(word, "fade")) {
            // Multiplies where "vel" sets: after a velocity of 80, fading by 0.5 twice gives 20.
            manner_.velocity *= *fade;
        } else if (const auto gate = numberIn(word, "gate"); gate > 0) {
            manner_.gate = *gate / 100;
        } else if (const auto octave = numberIn(word, "oct")) {
            manner_.octave = static_cast<int>(*octave);
        } else if (const auto up = numberIn(word, "up")) {
            manner_.transposition += static_cast<int>(*up);
        } else if (const auto factor = numberIn(word, "x"); factor > 0) {
            manner_.unit *= *factor;
        } else {
            return false;
        }
        return true;
    }

    // Splits "c4+e4:3" into voices and a length, which is 1 step if left out. With a unit of 0.5
    // those 3 steps become 1.5. A lone "." is a rest and only moves the position.
    void play(std::string_view word) {
        const std::size_t colon = std::min(word.find(':'), word.size());
        const double steps = colon < word.size() ? numberIn(word.substr(colon), ":").value_or(0) : 1;
        if (steps <= 0 || colon == 0) failOn(word);
        const double end = position_ + steps * manner_.unit;
        if (word.substr(0, colon) != ".")
            for (const std::string& voice : split(word.substr(0, colon), '+')) addNotes(voice, end);
        // Moves on only after all voices are added, because addNotes takes their common start from
        // the position.
        position_ = end;
    }

    void addNotes(std::string_view voice, double end) {
        const std::size_t arrow = std::min(voice.find('>'), voice.size());
        const std::vector<int> keys = keysOf(voice.substr(0, arrow));
        // Measured between the first keys and shared by the whole chord: "c4>e4" goes from 60 to
        // 64, a glide of 4. Transposition would shift both ends alike, so it is left out.
        const int glide = arrow < voice.size() ? keysOf(voice.substr(arrow + 1)).front() - keys.front() : 0;
        const double start = secondsAt(position_);
        for (const int written : keys) {
            const int key = written + manner_.transposition;
            if (key < 0 || key > HIGHEST_MIDI_VALUE) json_.fail(fmt::format("\"{}\" is out of range", voice));
            const int velocity = std::clamp(static_cast<int>(manner_.velocity), 1, HIGHEST_MIDI_VALUE);
            track_.notes.push_back({start, (secondsAt(end) - start) * manner_.gate, key, glide, velocity});
        }
    }

    // Tries drums, then notes, then degrees of the current chord, which exist only in a tune. The
    // result is never empty, and addNotes relies on that when it takes the first key.
    std::vector<int> keysOf(std::string_view name) const {
        if (const auto drum = orchestra_.drums.find(name); drum != orchestra_.drums.end())
            return {drum->second};
        if (const auto key = keyOf(name)) return {*key};
        if (meter_.bars.empty()) failOn(name);

        // Adding the tolerance lets a position just short of a change find the new chord. At step
        // 24 with 16 to a bar, `bar` is just over 1.5, which picks the second of two chords in the
        // second bar. The modulo keeps a track that overruns within the list until read refuses
        // it.
        const double bar = (position_ + ROUNDING) / meter_.stepsPerBar;
        const auto& chords = meter_.bars[static_cast<std::size_t>(bar) % meter_.bars.size()];
        const auto index = static_cast<std::size_t>(std::fmod(bar, 1) * static_cast<double>(chords.size()));
        std::vector<int> keys = chords[index].keys(name, manner_.octave);
        if (keys.empty()) failOn(name);
        return keys;
    }

    double secondsAt(double step) const {
        // The remainder's size is 0 on even steps and 1 on odd ones, with fractions in between.
        // With a swing of 0.2 and steps of 0.1 s, step 3 falls at 0.32 s.
        return (step + meter_.swing * std::abs(std::remainder(step, 2))) * meter_.stepSeconds;
    }

    [[noreturn]] void failOn(std::string_view word) const {
        json_.fail(fmt::format("cannot read \"{}\"", word));
    }

    const JsonReader& json_;
    const Meter& meter_;
    const Orchestra& orchestra_;
    Track track_;
    Manner manner_;
    /// In steps.
    double position_ = 0;
};

}  // namespace

WrittenTrack readTrack(const JsonReader& json, const Meter& meter, const Orchestra& orchestra) {
    return TrackReader(json, meter, orchestra).read();
}

}  // namespace slots::bake::sound
