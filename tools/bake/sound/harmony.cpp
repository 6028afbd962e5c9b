#include "bake/sound/harmony.hpp"

#include <utility>

#include "bake/sound/words.hpp"

namespace slots::bake::sound {
namespace {

/// Takes a letter and its accidental off the front of `text`. `scale` has each letter at its semitone.
std::optional<int> takePitch(std::string_view& text, std::string_view scale) {
    const std::size_t semitone = text.empty() ? std::string_view::npos : scale.find(text.front());
    if (semitone == std::string_view::npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(semitone) + accidental;
}

int keyOfC(int octave) {
    return (octave + 1) * OCTAVE;
}

/// The key of that pitch class in the octave that starts at `lowest`.
int placeFrom(int lowest, int pitch) {
    return lowest + ((pitch - lowest) % OCTAVE + OCTAVE) % OCTAVE;
}

}  // namespace

std::optional<int> keyOf(std::string_view note) {
    const std::optional<int> pitch = takePitch(note, "c d ef g a b");
    const std::optional<double> octave = numberIn(note, "");
    if (!pitch || !octave || note.size() != 1) return std::nullopt;
    return keyOfC(static_cast<int>(*octave)) + *pitch;
}

std::optional<Chord> Chord::named(std::string_view name) {
    const std::pair<std::string_view, std::vector<int>> qualities[] = {
        {"", {0, 4, 7}},     {"m", {0, 3, 7}},     {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"sus", {0, 5, 7}},   {"maj7", {0, 4, 7, 11}}};
    const std::optional<int> root = takePitch(name, "C D EF G A B");
    for (const auto& [quality, intervals] : qualities)
        if (root && name == quality) return Chord{*root, intervals};
    return std::nullopt;
}

std::vector<int> Chord::keys(std::string_view degree, int octave) const {
    // Every chord keeps to the same octave, so that the voices move by small steps.
    const int lowest = keyOfC(octave) - 4;
    if (degree == "X") {
        std::vector<int> all;
        for (const int interval : intervals) all.push_back(placeFrom(lowest, root + interval));
        return all;
    }
    const int top = intervals.size() > 3 ? intervals[3] : OCTAVE;
    const std::pair<std::string_view, int> degrees[] = {
        {"1", 0},      {"3", intervals[1]},           {"5", intervals[2]},          {"7", top},
        {"8", OCTAVE}, {"10", OCTAVE + intervals[1]}, {"12", OCTAVE + intervals[2]}};
    for (const auto& [name, interval] : degrees)
        if (degree == name) return {placeFrom(lowest, root) + interval};
    return {};
}

}  // namespace slots::bake::sound
