/*
 * Cuts words out of text and reads the numbers in them.
 */
#include "bake/sound/words.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace slots::bake::sound {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Capping npos at the size lets the last piece end the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// The prefix goes first, so the suffix cannot overlap it.
std::optional<double> numberIn(std::string_view word, std::string_view prefix, std::string_view suffix) {
    if (!word.starts_with(prefix)) return std::nullopt;
    word.remove_prefix(prefix.size());
    if (!word.ends_with(suffix)) return std::nullopt;
    word.remove_suffix(suffix.size());

    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Rejects leftovers, as in "80x", and the "inf" and "nan" that from_chars accepts.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace slots::bake::sound
