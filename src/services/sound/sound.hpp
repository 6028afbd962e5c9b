#pragma once

#include <memory>

namespace slots {

namespace platform {
class Sound;
}

/// A loaded sound. Null when its file is missing: that plays as silence.
using SoundPtr = std::shared_ptr<platform::Sound>;

}  // namespace slots
