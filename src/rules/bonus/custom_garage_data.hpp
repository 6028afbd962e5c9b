#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace slots {

enum class GarageTool { Wrench, Hammer, Saw };
inline constexpr std::array GARAGE_TOOLS{GarageTool::Wrench, GarageTool::Hammer, GarageTool::Saw};

/// The tools of one kind found since its last completion.
struct ToolCollection {
    static constexpr int COMPLETE = 5;

    int count = 0;
    /// The sum of their values, in total bets.
    int bets = 0;

    bool operator==(const ToolCollection&) const = default;
};

/// What the player collects on "my_garage". It lasts while the app runs and is never saved.
struct CustomGarageData {
    /// A spin with exactly this many key symbols adds a key.
    static constexpr int SYMBOLS_FOR_KEY = 2;
    static constexpr int KEYS_FOR_SUPER_KEY = 9;

    int totalKeys = 0;
    std::array<ToolCollection, GARAGE_TOOLS.size()> collections{};

    void addKey() { totalKeys = std::min(totalKeys + 1, KEYS_FOR_SUPER_KEY); }
    bool hasSuperKey() const { return totalKeys == KEYS_FOR_SUPER_KEY; }

    ToolCollection& tools(GarageTool tool) { return collections.at(static_cast<std::size_t>(tool)); }
    const ToolCollection& tools(GarageTool tool) const {
        return collections.at(static_cast<std::size_t>(tool));
    }

    bool operator==(const CustomGarageData&) const = default;
};

}  // namespace slots
