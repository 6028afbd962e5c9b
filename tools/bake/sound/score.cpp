/*
 * Reads the orchestra and the scores from JSON. A score's meter comes first, because each track is
 * read against it and against the orchestra's names. The tracks then set the score's length, and
 * whether the meter has chords decides between the defaults of a tune and those of an effect. Only
 * a tune that does not loop gets a closing chord, added once all tracks are known.
 */
#include "bake/sound/score.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "bake/sound/notation.hpp"
#include "bake/sound/words.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake::sound {
namespace {

constexpr double EFFECT_LOUDNESS = -14;
// A tune is by default 6 dB below an effect.
constexpr double TUNE_LOUDNESS = -20;
constexpr int USUAL_ROOM = 45;
constexpr int PROGRAMS_PER_BANK = 128;
constexpr double CLOSING_CHORD_SECONDS = 1.2;

// The step is written in milliseconds, so the default of 100 becomes 0.1 seconds. Spaces part the
// bars and commas the chords within one: "x,y z" is a bar of two chords and a bar of one.
Meter readMeter(const JsonReader& json) {
    Meter meter{json.get<double>("step", 100) / 1000, json.get("bar", 8), json.get<double>("swing", 0), {}};
    if (meter.stepSeconds <= 0 || meter.stepsPerBar <= 0) json.fail("\"step\" and \"bar\" must be above 0");
    for (const std::string& bar : split(json.get<std::string>("chords", ""))) {
        std::vector<Chord> chords;
        for (const std::string& name : split(bar, ',')) {
            const std::optional<Chord> chord = Chord::named(name);
            if (!chord) json["chords"].fail(fmt::format("unknown chord \"{}\"", name));
            chords.push_back(*chord);
        }
        // Happens for a bar of nothing but commas, as split drops empty pieces.
        if (chords.empty()) json["chords"].fail("a bar has no chord");
        meter.bars.push_back(std::move(chords));
    }
    return meter;
}

/// Ends a tune by landing once more on its first beat.
void addClosingChord(Score& score) {
    for (Track& track : score.tracks) {
        // Walks a copy, because adding to the vector being walked would invalidate its iterators.
        // The break relies on notes ordered by start: the first one after 0 ends the opening beat.
        for (Note note : std::vector(track.notes)) {
            if (note.start > 0) break;
            note.start = score.seconds;
            note.length = CLOSING_CHORD_SECONDS;
            track.notes.push_back(note);
        }
    }
    // Comes after the loop, so that the chord starts at the old end in every track.
    score.seconds += CLOSING_CHORD_SECONDS;
}

}  // namespace

Orchestra readOrchestra(const JsonReader& json) {
    json.allowOnly({"soundFont", "instruments", "drums"});
    Orchestra orchestra;
    orchestra.soundFont = json.get<std::string>("soundFont");
    // The oscillators go in first; an instrument in the file with the same name replaces one.
    orchestra.instruments = {{"hit", Oscillator::Hit},
                             {"wind", Oscillator::Wind},
                             {"ping", Oscillator::Ping},
                             {"buzz", Oscillator::Buzz}};
    for (const JsonReader& instrument : json["instruments"].members()) {
        const auto numbers = instrument.as<std::vector<int>>();
        // The size is checked first, so that the second number is read only when it exists.
        if (numbers.size() != 2 || numbers[1] >= PROGRAMS_PER_BANK)
            instrument.fail("expected [bank, program]");
        orchestra.instruments[instrument.key()] = Patch{numbers[0], numbers[1]};
    }
    for (const JsonReader& drum : json["drums"].members()) orchestra.drums[drum.key()] = drum.as<int>();
    return orchestra;
}

Score readScore(const JsonReader& json, const Orchestra& orchestra) {
    json.allowOnly({"step", "bar", "swing", "chords", "loop", "loudness", "room", "tracks"});
    const Meter meter = readMeter(json);
    // Chords make a tune; without them the score counts as an effect.
    const bool isTune = !meter.bars.empty();

    Score score;
    score.loops = json.get("loop", false);
    score.loudness = json.get("loudness", isTune ? TUNE_LOUDNESS : EFFECT_LOUDNESS);
    score.room = json.get("room", USUAL_ROOM);
    for (const JsonReader& line : json["tracks"].items()) {
        WrittenTrack written = readTrack(line, meter, orchestra);
        // The longest track decides the length.
        score.seconds = std::max(score.seconds, written.seconds);
        score.tracks.push_back(std::move(written.track));
    }
    if (score.tracks.empty()) json.fail("the score has no tracks");
    // A looping tune reaches its first beat again by itself.
    if (isTune && !score.loops) addClosingChord(score);
    return score;
}

}  // namespace slots::bake::sound
