/*
 * Decodes sound files to stereo floats and sums the playing channels into one output buffer. A
 * sound is opened once, and each play gives a new source with its own position, which a channel
 * then owns as its voice. Mixing pulls samples from the voices, ramps their gain and limits the
 * sum. Nothing here locks, so callers must keep the mixer's calls from overlapping.
 */
#include "platform/desktop/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <sndfile.hh>

namespace slots::platform {
namespace {

constexpr int STEREO = 2;
constexpr float LIMITER_KNEE = 0.8F;

class FileSource : public SampleSource {
public:
    explicit FileSource(const std::filesystem::path& file) : file_(file.c_str()) {}

    bool isPlayable() const {
        return !file_.error() && file_.samplerate() == AUDIO_FREQUENCY && file_.channels() <= STEREO;
    }
    sf_count_t frames() const { return file_.frames(); }

    std::size_t read(std::span<float> samples) override {
        if (!isPlayable()) return 0;
        const auto frames =
            static_cast<std::size_t>(file_.readf(samples.data(), std::ssize(samples) / STEREO));
        if (file_.channels() == 1) {
            // Mono frames fill the front half of the buffer, so they are doubled from the back:
            // frame 3 goes to samples 6 and 7 before frame 2 goes to 4 and 5, and no unread sample
            // is overwritten.
            for (auto frame = frames; frame-- > 0;)
                samples[2 * frame] = samples[2 * frame + 1] = samples[frame];
        }
        return frames * STEREO;
    }
    void rewind() override { file_.seek(0, SEEK_SET); }

private:
    SndfileHandle file_;
};

class MemorySource : public SampleSource {
public:
    explicit MemorySource(std::shared_ptr<const std::vector<float>> samples) : samples_(std::move(samples)) {}

    std::size_t read(std::span<float> samples) override {
        const auto count = std::min(samples.size(), samples_->size() - position_);
        std::copy_n(samples_->data() + position_, count, samples.data());
        position_ += count;
        return count;
    }
    void rewind() override { position_ = 0; }

private:
    std::shared_ptr<const std::vector<float>> samples_;
    std::size_t position_ = 0;
};

/// Rounds off the peaks of many sounds at once, which would otherwise crackle.
float limited(float sample) {
    // Samples up to the knee pass unchanged, and louder ones bend towards 1: for 1.2 the excess is
    // 0.4, tanh(2) is about 0.964, and the result about 0.993.
    const float excess = std::abs(sample) - LIMITER_KNEE;
    if (excess <= 0) return sample;
    return std::copysign(LIMITER_KNEE + (1 - LIMITER_KNEE) * std::tanh(excess / (1 - LIMITER_KNEE)), sample);
}

}  // namespace

std::shared_ptr<SoundFile> SoundFile::open(const std::filesystem::path& file, SoundKind kind) {
    FileSource source(file);
    if (!source.isPlayable()) return nullptr;
    const Millis length{1000.0 * static_cast<double>(source.frames()) / AUDIO_FREQUENCY};
    if (kind == SoundKind::stream) return std::make_shared<SoundFile>(length, file, nullptr);
    auto samples = std::make_shared<std::vector<float>>(source.frames() * STEREO);
    // Drops the tail if fewer frames were decoded than the header promised.
    samples->resize(source.read(*samples));
    return std::make_shared<SoundFile>(length, file, std::move(samples));
}

std::unique_ptr<SampleSource> SoundFile::play() const {
    if (samples_) return std::make_unique<MemorySource>(samples_);
    return std::make_unique<FileSource>(file_);
}

void Mixer::start(int channel, std::unique_ptr<SampleSource> source, int loops) {
    stop(channel);
    // The gain starts at the channel's volume, so a new sound keeps its attack while the old one
    // fades out.
    at(channel).voice = {std::move(source), loops, at(channel).volume};
}

void Mixer::stop(int channel) {
    at(channel).paused = false;
    // Without the check, a second stop before the next mix would replace the fading voice with an
    // empty one.
    if (at(channel).voice.source) at(channel).stopped = std::exchange(at(channel).voice, {});
}

void Mixer::rewind(int channel) {
    if (const auto& source = at(channel).voice.source) source->rewind();
}

void Mixer::mix(std::span<float> out) {
    std::ranges::fill(out, 0.0F);
    for (auto& channel : channels_) {
        // A paused channel is mixed once more to fade to 0, then its source is left unread and
        // keeps its position.
        const bool resting = channel.paused && channel.voice.gain == 0;
        if (!resting) add(channel.voice, channel.paused ? 0 : channel.volume, out);
        add(channel.stopped, 0, out);
        channel.stopped = {};
    }
    std::ranges::transform(out, out.begin(), limited);
}

void Mixer::add(Voice& voice, float targetGain, std::span<float> out) {
    if (!voice.source) return;
    scratch_.resize(out.size());
    auto filled = voice.source->read(scratch_);
    // Loops count the extra passes: 0 plays once, and a negative number repeats until stopped. A
    // source that gives nothing after a rewind ends the loop, which could otherwise spin forever.
    while (filled < out.size() && voice.loops != 0) {
        if (voice.loops > 0) --voice.loops;
        voice.source->rewind();
        const auto more = voice.source->read(std::span(scratch_).subspan(filled));
        if (more == 0) break;
        filled += more;
    }
    const float slope = (targetGain - voice.gain) / static_cast<float>(out.size());
    // Beyond the filled part, the scratch buffer may still hold another voice's samples.
    for (std::size_t index = 0; index < filled; ++index) {
        out[index] += scratch_[index] * (voice.gain + slope * static_cast<float>(index));
    }
    voice.gain = targetGain;
    if (filled < out.size()) voice = {};
}

}  // namespace slots::platform
