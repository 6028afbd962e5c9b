/*
 * Connects the mixer to SDL's default audio device. The device's thread asks for samples through a
 * callback, while the channel events change the same mixer from outside, so both sides take the
 * mutex. Without a device no sound is started, and the other events merely change settings in an
 * idle mixer.
 */
#include "platform/desktop/sdl_audio.hpp"

#include <SDL.h>
#include <fcntl.h>

#include "platform/descriptor.hpp"

namespace slots::platform {
namespace {

constexpr Uint16 BUFFER_FRAMES = 512;

/// The system's audio libraries fill the terminal with complaints while they look for a device.
class QuietErrors {
public:
    QuietErrors() { ::dup2(Descriptor(::open("/dev/null", O_WRONLY | O_CLOEXEC)).get(), STDERR_FILENO); }
    ~QuietErrors() { ::dup2(original_.get(), STDERR_FILENO); }

private:
    // Initialised before the constructor's body runs, so it still refers to the real stderr.
    Descriptor original_{::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

}  // namespace

SdlAudio::SdlAudio(CallQueue& calls) : ChannelAudio(calls) {
    const QuietErrors quiet;
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started_) return;
    const auto fill = [](void* self, Uint8* bytes, int count) {
        auto& audio = *static_cast<SdlAudio*>(self);
        const std::scoped_lock lock(audio.mutex_);
        // SDL counts bytes: 512 stereo frames are 4096 bytes, or 1024 floats.
        audio.mixer_.mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
    };
    const SDL_AudioSpec wanted{.freq = AUDIO_FREQUENCY,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BUFFER_FRAMES,
                               .callback = fill,
                               .userdata = this};
    // With no place given for an obtained format, SDL converts to the wanted one itself, so the
    // callback can rely on stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens a device paused, and the callback runs only after this.
    setSuspended(false);
}

SdlAudio::~SdlAudio() {
    // Closing the device ends the callbacks before the mixer and mutex they use are destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::setSuspended(bool suspended) const {
    if (device_) SDL_PauseAudioDevice(device_, suspended ? 1 : 0);
}

std::shared_ptr<TimedSound> SdlAudio::open(const std::filesystem::path& file, SoundKind kind) {
    return SoundFile::open(file, kind);
}

void SdlAudio::onStart(int channel, const std::shared_ptr<TimedSound>& sound, int loops) {
    if (!device_) return;
    // Made before locking, because a stream opens its file here and the device's thread should not
    // wait for that. The cast relies on open() creating nothing but SoundFile objects.
    auto source = static_cast<const SoundFile&>(*sound).play();
    const std::scoped_lock lock(mutex_);
    mixer_.start(channel, std::move(source), loops);
}

void SdlAudio::onStop(int channel) {
    const std::scoped_lock lock(mutex_);
    mixer_.stop(channel);
}

void SdlAudio::onPause(int channel, bool paused) {
    const std::scoped_lock lock(mutex_);
    mixer_.setPaused(channel, paused);
}

void SdlAudio::onRewind(int channel) {
    const std::scoped_lock lock(mutex_);
    mixer_.rewind(channel);
}

void SdlAudio::onVolume(int channel, double volume) {
    const std::scoped_lock lock(mutex_);
    mixer_.setVolume(channel, volume);
}

}  // namespace slots::platform
