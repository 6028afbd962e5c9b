/*
 * Turns a cue into one finished sound in three stages. Each track is played by the sound font or
 * an oscillator, evened out in loudness and panned; the tracks of a layer are summed and brought
 * to the score's loudness; the layers are summed at their delays. Levels are set again after each
 * sum, since adding sounds changes them.
 */
#include "bake/sound/cue.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/sound/voices.hpp"

namespace slots::bake::sound {
namespace {

constexpr double RING_OUT_SECONDS = 2;
constexpr double SILENT_DECIBELS = -90;

Audio renderTrack(const Track& track, const Score& score, const std::string& soundFont) {
    double end = 0;
    for (const Note& note : track.notes) end = std::max(end, note.start + note.length);
    Audio audio = Audio::silence(end + RING_OUT_SECONDS);
    if (const Patch* patch = std::get_if<Patch>(&track.instrument)) {
        playPatch(soundFont, *patch, score.room, track.notes, audio);
    } else {
        playOscillator(std::get<Oscillator>(track.instrument), track.notes, audio);
    }
    audio.removeRumble();
    // One frame less is enough to make shorten act, as it leaves a sound that already fits
    // unfaded.
    audio.shorten(audio.frames() - 1);  // a bell may still be ringing
    return audio;
}

Audio renderLayer(const Layer& layer, const std::string& soundFont) {
    const Score& score = layer.score;
    Audio mix;
    for (std::size_t index = 0; index < score.tracks.size(); ++index) {
        const Track& track = score.tracks[index];
        Audio audio = renderTrack(track, score, soundFont);
        // The font's instruments differ widely in level; evening them out makes a track's gain mean
        // something.
        const double loudness = audio.loudness();
        // Also keeps the division below away from zero.
        if (loudness < amplitudeOf(SILENT_DECIBELS))
            throw std::runtime_error(fmt::format("track {} of \"{}\" makes no sound", index + 1, layer.name));
        audio.scale(amplitudeOf(track.gain) / loudness);
        audio.pan(track.pan / 100);
        mix.mix(audio);
    }
    // Folding and shortening both change the loudness, so they come before it is measured.
    if (score.loops) mix.foldIntoLoop(framesIn(score.seconds));
    if (layer.longestSeconds) mix.shorten(framesIn(*layer.longestSeconds));
    mix.scale(amplitudeOf(score.loudness) / mix.loudness());
    mix.limitPeak();
    return mix;
}

}  // namespace

Audio render(const Cue& cue) {
    Audio mix;
    for (const Layer& layer : cue.layers)
        mix.mix(renderLayer(layer, cue.soundFont), framesIn(layer.delaySeconds));
    // Fading the ends of a loop would leave a dip at its seam. The cue must have at least one
    // layer.
    if (!cue.layers.front().score.loops) mix.trimEnds();
    mix.limitPeak();
    return mix;
}

}  // namespace slots::bake::sound
