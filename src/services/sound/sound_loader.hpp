#pragma once

#include <string_view>

#include "services/packs/pack.hpp"
#include "services/sound/sound.hpp"

namespace slots {

namespace platform {
struct Platform;
}
class LoggingService;

/// Loads ".wav" files whole, and ".aac" and ".ogg" files as streams. Any other ending throws.
class SoundLoader {
public:
    SoundLoader(platform::Platform& platform, LoggingService& log) : platform_(platform), log_(log) {}

    /// Built in before downloaded.
    SoundPtr loadSound(const Pack& pack, std::string_view fileName);
    /// A file among the app's resources.
    SoundPtr loadUniversalSound(std::string_view path);

private:
    platform::Platform& platform_;
    LoggingService& log_;
};

}  // namespace slots
