#pragma once

#include <variant>
#include <vector>

#include "base/credits.hpp"
#include "rules/buffs.hpp"
#include "rules/status.hpp"

namespace slots {

/// The wheel's odds and art are made for this many sectors and prizes.
inline constexpr int WHEEL_SECTORS = 16;
inline constexpr int WHEEL_PRIZES = 8;

struct WheelItem {
    std::variant<Boost, Charm> type;
    int quantity = 1;

    bool operator==(const WheelItem&) const = default;
};

struct WheelSectorPayout {
    Credits money;  ///< before the status multiplier
    WheelItem item;
};

/// Sector 1 is centred at the top of the disc, and the others follow clockwise.
struct WheelConfig {
    int totalSectors = WHEEL_SECTORS;
    /// Of the sectors from 1 on; they repeat around the disc.
    std::vector<WheelSectorPayout> sectorPayouts;
    PerStatus<int> moneyMultiplierForStatus;
};

}  // namespace slots
