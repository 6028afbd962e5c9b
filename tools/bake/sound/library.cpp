/*
 * Loads the orchestra and the named scores, then builds cues from recipe lines. Each
 * comma-separated part of a line names a score, which is copied into a layer and altered by the
 * words that follow. A cue's fingerprint joins those of the orchestra and of the scores used with
 * the line itself, so a change to one of these changes it. The orchestra has to be read first,
 * because reading a score depends on it.
 */
#include "bake/sound/library.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "bake/core/unit.hpp"
#include "bake/sound/words.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake::sound {
namespace {

constexpr int DRUM_BANK = 128;

// Drum tracks are left alone, because their keys choose a drum and not a pitch. Oscillator tracks
// hold no patch and are shifted.
void transpose(Score& score, int semitones) {
    for (Track& track : score.tracks) {
        const Patch* patch = std::get_if<Patch>(&track.instrument);
        if (patch && patch->bank == DRUM_BANK) continue;
        for (Note& note : track.notes) note.key += semitones;
    }
}

}  // namespace

std::vector<std::filesystem::path> jsonFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no defined order; sorting makes the result the same on every
    // machine.
    std::ranges::sort(files);
    return files;
}

Library::Library(const std::filesystem::path& folder) {
    const JsonReader orchestra = JsonReader::fromFile(folder / "orchestra.json");
    orchestra_ = readOrchestra(orchestra);
    // With an error code a missing font does not throw here, and the failure can point at the
    // entry that names it. The font enters the fingerprint by its size.
    std::error_code error;
    const std::uintmax_t fontSize = std::filesystem::file_size(orchestra_.soundFont, error);
    if (error) orchestra["soundFont"].fail(fmt::format("{} is not installed", orchestra_.soundFont));
    orchestraFingerprint_ = fingerprintOf(fmt::format(
        "{} {} {}", fontSize, orchestra["instruments"].json().dump(), orchestra["drums"].json().dump()));

    for (const std::filesystem::path& file : jsonFilesIn(folder / "scores")) {
        for (const JsonReader& json : JsonReader::fromFile(file).members()) {
            Entry entry{readScore(json, orchestra_), fingerprintOf(json.json().dump())};
            // emplace keeps the first entry when a name comes twice, even from two files, and
            // reports that nothing was inserted.
            if (!scores_.emplace(json.key(), std::move(entry)).second)
                json.fail("another score has this name");
        }
    }
}

Cue Library::cue(const JsonReader& recipe) const {
    const auto line = recipe.as<std::string>();
    Cue cue{orchestra_.soundFont, {}, {}};
    std::string inputs = orchestraFingerprint_ + line;
    for (const std::string& part : split(line, ',')) {
        const std::vector<std::string> words = split(part);
        const auto entry = scores_.find(words.empty() ? "" : words.front());
        if (entry == scores_.end()) recipe.fail(fmt::format("unknown score in \"{}\"", part));
        // The score is a copy, so the words change this layer and leave the library's score as it
        // was.
        Layer layer{entry->second.score, entry->first, 0, std::nullopt};
        for (auto word = words.begin() + 1; word != words.end(); ++word)
            if (!adjust(layer, *word)) recipe.fail(fmt::format("cannot read \"{}\"", *word));
        inputs += entry->second.fingerprint;
        cue.layers.push_back(std::move(layer));
    }
    if (cue.layers.empty()) recipe.fail("the recipe is empty");
    // A loop has to stand alone: render looks only at the first layer to decide whether to trim
    // the ends.
    for (const Layer& layer : cue.layers)
        if (layer.score.loops && (cue.layers.size() > 1 || layer.delaySeconds > 0 || layer.longestSeconds))
            recipe.fail("a loop cannot be layered, delayed or shortened");
    cue.fingerprint = fingerprintOf(inputs);
    return cue;
}

// Repeated semitones and decibels add up, while a later delay, length or instrument replaces the
// earlier one. An empty optional compares less than any number, so `> 0` turns down both a word of
// another form and a value of zero; "@400" gives 0.4 s.
bool Library::adjust(Layer& layer, const std::string& word) const {
    if (const auto semitones = numberIn(word, "up")) {
        transpose(layer.score, static_cast<int>(*semitones));
    } else if (const auto gain = numberIn(word, "", "dB")) {
        layer.score.loudness += *gain;
    } else if (const auto delay = numberIn(word, "@"); delay > 0) {
        layer.delaySeconds = *delay / 1000;
    } else if (const auto seconds = numberIn(word, "", "s"); seconds > 0) {
        layer.longestSeconds = seconds;
    } else if (const auto lead = orchestra_.instruments.find(word); lead != orchestra_.instruments.end()) {
        // Only the first track changes its instrument.
        layer.score.tracks.front().instrument = lead->second;
    } else {
        return false;
    }
    return true;
}

}  // namespace slots::bake::sound
