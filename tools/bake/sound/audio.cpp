/*
 * Works on interleaved stereo samples, where an index modulo CHANNELS tells the channel. Lengths
 * arrive in frames, which framesIn makes from seconds, and are multiplied by CHANNELS before they
 * index samples. One high-pass filter serves both the loudness measure, on a copy, and the removal
 * of rumble, in place.
 */
#include "bake/sound/audio.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace slots::bake::sound {
namespace {

/// Vorbis overshoots a little, and the decoded peaks must stay under -1 dBFS.
constexpr double PEAK_DECIBELS = -2.5;
constexpr double INAUDIBLE_DECIBELS = -48;
constexpr double MOMENT_SECONDS = 0.2;
constexpr double RUMBLE_HERTZ = 30;
constexpr double BASS_HERTZ = 120;
constexpr double FADE_IN_SECONDS = 0.001;
constexpr double LONGEST_FADE_SECONDS = 0.5;

// Tracks the slow part of each channel with a one-pole low-pass and subtracts it. At 30 Hz
// `follow` is about 0.0043, so a constant offset is learnt and removed as well.
void highPass(std::vector<float>& samples, double hertz) {
    const double follow = 1 - std::exp(-2 * std::numbers::pi * hertz / SAMPLE_RATE);
    std::array<double, CHANNELS> low{};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double& level = low[i % CHANNELS];
        level += follow * (samples[i] - level);
        samples[i] -= static_cast<float>(level);
    }
}

/// Fades in from `edge`, which is the start of the samples or, reversed, their end.
void fadeFrom(auto edge, std::size_t frames) {
    for (std::size_t frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < CHANNELS; ++channel)
            *edge++ *= static_cast<float>(frame) / static_cast<float>(frames);
}

// Covers the last quarter of the sound, but no more than half a second.
void fadeOut(Audio& audio) {
    fadeFrom(audio.samples.rbegin(), std::min(audio.frames() / 4, framesIn(LONGEST_FADE_SECONDS)));
}

}  // namespace

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

double amplitudeOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double Audio::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

double Audio::loudness() const {
    std::vector<float> heard = samples;
    highPass(heard, BASS_HERTZ);
    const std::size_t window = framesIn(MOMENT_SECONDS) * CHANNELS;
    double energy = 0;
    double highest = 0;
    // Keeps a running sum over 17640 samples, 0.2 s of both channels. A shorter sound is still
    // divided by the whole window, so a brief click measures as quiet.
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

void Audio::scale(double factor) {
    for (float& sample : samples) sample *= static_cast<float>(factor);
}

void Audio::pan(double side) {
    // The squared gains add up to 2, which keeps the power even: a side of 0.5 gives about 0.71
    // and 1.22. Outside -1 to 1 a root would be taken of a negative number.
    const std::array gains{std::sqrt(1 - side), std::sqrt(1 + side)};
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= static_cast<float>(gains[i % CHANNELS]);
}

void Audio::mix(const Audio& other, std::size_t frame) {
    const std::size_t offset = frame * CHANNELS;
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i];
}

void Audio::removeRumble() {
    highPass(samples, RUMBLE_HERTZ);
}

void Audio::limitPeak() {
    const double excess = peak() / amplitudeOf(PEAK_DECIBELS);
    if (excess > 1) scale(1 / excess);
}

void Audio::foldIntoLoop(std::size_t length) {
    const std::size_t size = length * CHANNELS;
    // A long tail wraps more than once. `size` is even, so channels stay apart: in a loop of 100
    // frames, sample 250 lands on 50. `length` must be above zero.
    for (std::size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

void Audio::shorten(std::size_t length) {
    if (length >= frames()) return;
    samples.resize(length * CHANNELS);
    fadeOut(*this);
}

void Audio::trimEnds() {
    const double threshold = peak() * amplitudeOf(INAUDIBLE_DECIBELS);
    const auto last = std::find_if(samples.rbegin(), samples.rend(),
                                   [&](float sample) { return std::abs(sample) > threshold; });
    // Rounds down to whole frames, so 7 samples become 6. In silence nothing exceeds the threshold
    // and the result is empty.
    samples.resize(static_cast<std::size_t>(samples.rend() - last) / CHANNELS * CHANNELS);
    fadeFrom(samples.begin(), std::min(frames(), framesIn(FADE_IN_SECONDS)));
    fadeOut(*this);
}

}  // namespace slots::bake::sound
