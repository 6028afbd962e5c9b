#pragma once

#include <string>
#include <string_view>

namespace slots {

/// Adds `shift` (1 to 254) to every byte, wrapping at 255 rather than 256. This only keeps casual editors
/// out. Any UTF-8 text without a zero byte comes back exactly.
std::string scramble(std::string_view text, int shift);
std::string unscramble(std::string_view bytes, int shift);

}  // namespace slots
