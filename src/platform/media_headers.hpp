#pragma once

#include <filesystem>
#include <optional>

#include "base/geometry.hpp"
#include "base/time.hpp"

// What the headers of media files tell without decoding them. Nothing for any other file.
namespace slots::platform {

/// Of a PNG or JPEG file.
std::optional<PixelSize> pictureSize(const std::filesystem::path& file);
/// Of a WAV or Ogg Vorbis file.
std::optional<Millis> soundLength(const std::filesystem::path& file);

}  // namespace slots::platform
