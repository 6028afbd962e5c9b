#pragma once

#include <string>

#include "bake/sound/audio.hpp"

namespace slots::bake::sound {

enum class AudioFormat { Wav, Ogg };

/// The bytes of a 16-bit WAV or an Ogg Vorbis file; always the same for the same audio.
std::string encode(const Audio& audio, AudioFormat format);

}  // namespace slots::bake::sound
