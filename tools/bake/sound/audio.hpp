#pragma once

#include <cstddef>
#include <vector>

namespace slots::bake::sound {

constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS = 2;

std::size_t framesIn(double seconds);
double amplitudeOf(double decibels);

/// Stereo sound, and the steps of mastering it.
struct Audio {
    /// Left, right, left, ...
    std::vector<float> samples;

    static Audio silence(double seconds) { return {std::vector<float>(framesIn(seconds) * CHANNELS)}; }

    std::size_t frames() const { return samples.size() / CHANNELS; }
    double peak() const;
    /// The RMS amplitude of its loudest moment. Deep bass counts for less, as it does to the ear.
    double loudness() const;

    void scale(double factor);
    /// From -1 (left) to 1.
    void pan(double side);
    /// Grows to hold `other`, which starts at `frame`.
    void mix(const Audio& other, std::size_t frame = 0);
    /// Takes out the offset and the rumble that no speaker plays.
    void removeRumble();
    /// Turns the whole down, if need be, to leave the headroom that encoding needs.
    void limitPeak();
    /// Cuts at `length` frames and adds what rings on to the start, where a loop will play it.
    void foldIntoLoop(std::size_t length);
    /// Fades out so as to end within `length` frames.
    void shorten(std::size_t length);
    /// Drops the inaudible end, and brings both ends to zero so that they do not click.
    void trimEnds();
};

}  // namespace slots::bake::sound
