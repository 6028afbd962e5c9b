#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace slots {

/// Nothing unless the whole text is digits, of a number that fits.
inline std::optional<std::int64_t> parseDigits(std::string_view text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || text.front() == '-') return std::nullopt;
    return number;
}

}  // namespace slots
