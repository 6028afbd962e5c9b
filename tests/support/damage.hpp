#pragma once

#include <array>
#include <string>

#include "base/random.hpp"

namespace slots {

/// `bytes` cut short, with a stretch missing or doubled, or with a few bytes changed.
inline std::string damaged(std::string bytes, Random& random) {
    const auto somewhere = [&] { return static_cast<std::size_t>(random.between(0, std::ssize(bytes) - 1)); };
    const std::size_t at = somewhere();
    const auto length = static_cast<std::size_t>(random.between(1, 20));
    switch (random.between(1, 4)) {
        case 1: return bytes.substr(0, at);
        case 2: return bytes.erase(at, length);
        case 3: return bytes.insert(at, bytes.substr(at, length));
        default:
            for (int count = random.between(1, 3); count > 0; --count) {
                bytes[somewhere()] = static_cast<char>(random.between(0, 255));
            }
            return bytes;
    }
}

}  // namespace slots
