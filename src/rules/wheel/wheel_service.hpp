#pragma once

#include <optional>
#include <span>

#include "rules/wheel/angles.hpp"
#include "rules/wheel/wheel_config.hpp"

namespace slots {

/// The classic wheel has odds by status and pays items too; the video wheel has even odds and pays money
/// only.
enum class WheelKind { classic, video };

struct WheelPrize {
    Credits money;
    std::optional<WheelItem> item;
};

/// The geometry, odds and prizes of a prize wheel. Angles are the degrees by which the disc is turned
/// clockwise.
class WheelService {
public:
    WheelService(const WheelConfig& config, WheelKind kind) : config_(config), kind_(kind) {}

    /// The sector under the pointer; a border counts for the higher one. Throws for a negative angle.
    int getSectorForRotation(double rotation) const;
    /// Where the disc art has the middle of that sector: degrees clockwise from its top. The art is drawn
    /// from this, so that the pointer shows what is paid.
    double sectorCentre(int sector) const { return (sector - 1) * sectorWidth(); }
    double sectorWidth() const { return FULL_TURN / config_.totalSectors; }
    const WheelSectorPayout& getPayoutForSector(int sector) const;
    int getMoneyMultiplierForStatus(Status status) const { return config_.moneyMultiplierForStatus[status]; }
    /// Entry k is the chance of stopping turned by k sectors, so the list runs against the order of the
    /// prizes.
    std::span<const double> getProbabilityMassFunction(Status status) const;
    /// What a spin of that status wins when it stops at that angle.
    WheelPrize getPrize(double rotation, Status status) const;
    /// How far the angle is from the nearest one that centres a sector under the pointer.
    double determineDeltaRotationForInnerWheelMask(double rotation) const;

private:
    const WheelConfig& config_;
    WheelKind kind_;
};

}  // namespace slots
