/*
 * Synthesizes notes without a sound font and adds them to audio that the caller has already sized.
 * For each frame the gliding key gives a frequency, a Wave makes the next value from it, and
 * velocity and envelope scale that value. Each note has its own Wave, so phase and filter start at
 * rest, but all share one random generator.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/harmony.hpp"
#include "bake/sound/voices.hpp"
#include "base/random.hpp"

namespace slots::bake::sound {
namespace {

using std::numbers::pi;

constexpr double ATTACK_SECONDS = 0.002;
constexpr double NOISE_DAMPING = 0.7;
constexpr int BUZZ_HARMONICS = 9;
constexpr double BUZZ_WOBBLE_HERTZ = 9;
constexpr double BUZZ_WOBBLE_DEPTH = 0.03;

// Key 69 is 440 Hz and 81 is 880. The cap at a third of the sample rate keeps the tangent in the
// noise filter well below its pole.
double hertzOf(double key) {
    return std::min(440 * std::exp2((key - 69) / OCTAVE), SAMPLE_RATE / 3.0);
}

// Wind and Buzz swell to the middle of the note and die away. The others rise within 2 ms and
// decay, and the last factor brings them down to zero at the end.
double envelope(Oscillator oscillator, double seconds, double progress) {
    if (oscillator == Oscillator::Wind) return std::pow(std::sin(pi * progress), 2);
    if (oscillator == Oscillator::Buzz) return std::sin(pi * progress);
    return std::min(seconds / ATTACK_SECONDS, 1.0) * std::exp(-3 * progress) * (1 - progress);
}

/// The waveform of one note.
class Wave {
public:
    Wave(Oscillator oscillator, Random& random) : oscillator_(oscillator), random_(random) {}

    double next(double hertz, double seconds) {
        if (oscillator_ == Oscillator::Hit || oscillator_ == Oscillator::Wind) return noise(hertz);
        // Summing the phase, instead of multiplying frequency by time, keeps the wave continuous
        // during a glide.
        phase_ += 2 * pi * hertz / SAMPLE_RATE;
        if (oscillator_ == Oscillator::Ping) return std::sin(phase_);

        // Sways the frequency by up to 3% either way, nine times a second.
        phase_ +=
            2 * pi * hertz / SAMPLE_RATE * BUZZ_WOBBLE_DEPTH * std::sin(2 * pi * BUZZ_WOBBLE_HERTZ * seconds);
        double sum = 0;
        for (int harmonic = 1; harmonic <= BUZZ_HARMONICS; ++harmonic)
            sum += std::sin(harmonic * phase_) / harmonic;
        return sum;
    }

private:
    /// White noise through a state-variable band-pass filter, about equally loud at every pitch.
    double noise(double hertz) {
        const double g = std::tan(pi * hertz / SAMPLE_RATE);
        const double white = 2 * random_.uniform() - 1;
        // Solves the filter's feedback for the current sample; the two updates below then carry
        // its state forward.
        const double band = (band_ + g * (white - low_)) / (1 + g * (g + NOISE_DAMPING));
        band_ = 2 * band - band_;
        low_ += 2 * g * band;
        // The band widens with the pitch and lets more noise through, which this evens out.
        return band / std::sqrt(g);
    }

    Oscillator oscillator_;
    Random& random_;
    double phase_ = 0;
    double band_ = 0;
    double low_ = 0;
};

}  // namespace

void playOscillator(Oscillator oscillator, const std::vector<Note>& notes, Audio& audio) {
    // A seed taken from the notes, not from a clock, repeats the same noise on each run.
    Random random(notes.size());
    for (const Note& note : notes) {
        Wave wave(oscillator, random);
        const double level = std::pow(note.velocity / 127.0, 2);
        const std::size_t start = framesIn(note.start);
        // A note that runs past the audio is cut there.
        const std::size_t end = std::min(start + framesIn(note.length), audio.frames());
        for (std::size_t frame = start; frame < end; ++frame) {
            const double seconds = static_cast<double>(frame - start) / SAMPLE_RATE;
            const double progress = seconds / note.length;
            const double value = wave.next(hertzOf(note.key + note.glide * progress), seconds);
            const auto sample = static_cast<float>(value * level * envelope(oscillator, seconds, progress));
            for (std::size_t channel = 0; channel < CHANNELS; ++channel)
                audio.samples[frame * CHANNELS + channel] += sample;
        }
    }
}

}  // namespace slots::bake::sound
