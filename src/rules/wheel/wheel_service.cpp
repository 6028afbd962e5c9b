/*
 * Turns a resting angle into a prize and supplies the odds a spin is drawn from. The angle picks a
 * sector, the sector a payout, and the status scales its money. The configuration is held by
 * reference, so it must outlive the service.
 */
#include "rules/wheel/wheel_service.hpp"

#include <cmath>
#include <stdexcept>

#include "rules/wheel/angles.hpp"

namespace slots {
namespace {

using Odds = std::array<double, WHEEL_PRIZES>;

// Entry 1 belongs to sector 16, not 2, because a clockwise turn by one sector brings the last one
// to the pointer.
constexpr Odds BRONZE_ODDS{0.23, 0.07, 0.25, 0.04, 0.12, 0.18, 0.09, 0.02};
constexpr Odds SILVER_ODDS{0.16, 0.125, 0.16, 0.1, 0.125, 0.125, 0.125, 0.08};
constexpr Odds EVEN_ODDS{0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125};

}  // namespace

int WheelService::getSectorForRotation(double rotation) const {
    if (rotation < 0) throw std::invalid_argument("WHEEL_SERVICE: NEGATIVE ROTATION VALUE!");
    const double underPointer = FULL_TURN - reducedAngle(rotation);
    // Counting down gives a border to the higher sector. Sector 1 lies across the 0/360 seam, so
    // it is what remains when no other matches.
    for (int sector = config_.totalSectors; sector > 1; --sector) {
        if (std::abs(underPointer - sectorCentre(sector)) <= sectorWidth() / 2) return sector;
    }
    return 1;
}

const WheelSectorPayout& WheelService::getPayoutForSector(int sector) const {
    // The list must not be empty. With 8 payouts, sector 9 takes the first one again.
    return config_.sectorPayouts[static_cast<std::size_t>(sector - 1) % config_.sectorPayouts.size()];
}

std::span<const double> WheelService::getProbabilityMassFunction(Status status) const {
    if (kind_ == WheelKind::classic && status == Status::Bronze) return BRONZE_ODDS;
    if (kind_ == WheelKind::classic && status == Status::Silver) return SILVER_ODDS;
    return EVEN_ODDS;
}

WheelPrize WheelService::getPrize(double rotation, Status status) const {
    const WheelSectorPayout& payout = getPayoutForSector(getSectorForRotation(rotation));
    WheelPrize prize{payout.money * getMoneyMultiplierForStatus(status), std::nullopt};
    if (kind_ == WheelKind::classic) prize.item = payout.item;
    return prize;
}

double WheelService::determineDeltaRotationForInnerWheelMask(double rotation) const {
    // With sectors of 22.5 degrees, a turn of 20 has the remainder -2.5, since the nearest
    // multiple lies ahead.
    return truncatedAngle(std::remainder(rotation, sectorWidth()));
}

}  // namespace slots
