#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slots::bake::sound {

/// The pieces of `text` between separators, without the empty ones.
std::vector<std::string> split(std::string_view text, char separator = ' ');

/// The number in a word such as "vel80" or "-3dB", or nothing when the word has another shape.
std::optional<double> numberIn(std::string_view word, std::string_view prefix, std::string_view suffix = "");

}  // namespace slots::bake::sound
