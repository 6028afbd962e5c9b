#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace slots {

/// The player's VIP status.
enum class Status { Bronze, Silver, Gold, Platinum };

inline constexpr std::array STATUSES{Status::Bronze, Status::Silver, Status::Gold, Status::Platinum};

/// One value for each status.
template <class T>
struct PerStatus {
    std::array<T, STATUSES.size()> values{};

    constexpr T& operator[](Status status) { return values[static_cast<std::size_t>(status)]; }
    constexpr const T& operator[](Status status) const { return values[static_cast<std::size_t>(status)]; }
    friend bool operator==(const PerStatus&, const PerStatus&) = default;
};

/// As data, art and product names spell it.
constexpr std::string_view statusName(Status status) {
    return PerStatus<std::string_view>{{"bronze", "silver", "gold", "platinum"}}[status];
}

/// The status points at which silver, gold and platinum begin.
using StatusThresholds = std::array<std::int64_t, 3>;

constexpr Status getStatusForPoints(const StatusThresholds& thresholds, std::int64_t statusPoints) {
    std::size_t reached = 0;
    while (reached < thresholds.size() && statusPoints >= thresholds[reached]) ++reached;
    return STATUSES[reached];
}

}  // namespace slots
