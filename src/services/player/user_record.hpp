#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/credits.hpp"
#include "rules/buffs.hpp"
#include "rules/status.hpp"

namespace slots {

struct UserSettings {
    bool gotBonusForRateApp = false;
    bool gotBonusForVkClick = false;
    bool soundEffectsOn = true;
    bool gameMusicOn = true;
    bool fastPlayOn = true;
    bool notificationsOn = true;
    bool connectedToFb = false;

    bool operator==(const UserSettings&) const = default;
};

struct PurchaseLogEntry {
    std::string id;
    /// For support staff; nothing reads it back.
    std::string date;
    /// Seconds of the device clock.
    std::int64_t timeStamp = 0;
    std::int64_t spins = 0;
    /// Claimed for the weekly real-prizes draw.
    bool reported = false;

    bool operator==(const PurchaseLogEntry&) const = default;
};

/// The one-time rewards for tapping the icons of the sibling apps.
struct SeparateMachineRewards {
    bool didClickInstallTarvik = false;
    bool didClickInstallOmbrel = false;
    bool didClickInstallOstrelWynd = false;

    bool operator==(const SeparateMachineRewards&) const = default;
};

/// The player's whole progress. Read and written only through `UserFacadeService`.
struct UserRecord {
    Credits balance;
    /// All credits ever bet.
    Credits experience;
    std::int64_t statusPoints = 0;
    Boosts boosts;
    Charms charms;
    int lastUsedLobbyNumber = 1;
    /// Seconds of server time. A new player's 1 makes the first bonus ready at once.
    std::optional<std::int64_t> lastBonusTime;
    /// The values of `totalSpins` at which the lucky spin and the rate-the-app question come.
    std::int64_t luckySpin = 0;
    std::int64_t rateUsSpin = 0;
    std::int64_t totalSpins = 0;
    UserSettings settings;
    std::int64_t totalPurchases = 0;
    std::vector<std::string> purchases;
    std::vector<PurchaseLogEntry> purchasesExtended;
    /// Products that have been paid for and not handed over yet, one entry per payment.
    std::vector<std::string> stuckPurchases;
    /// The store's ids of the latest payments, so that one that is reported again does not count twice.
    std::vector<std::string> keptPayments;
    /// Those of `stuckPurchases` that have been logged and told already: bought spins that were cut off
    /// before their prize.
    std::vector<std::string> announcedPurchases;
    std::vector<std::string> discountsUsed;
    std::vector<std::string> discountsSeen;
    std::vector<std::string> appPromotionsUsed;
    std::vector<std::string> appPromotionsSeen;
    SeparateMachineRewards separateMachine;
    /// Degrees.
    std::optional<double> innerWheelRotation;

    // Derived on every read and never stored.
    int level = 1;
    int maxLines = 1;
    /// Bets per line, the largest last.
    std::vector<Credits> bets;
    /// The unlocked machines' numbers, ascending.
    std::vector<int> machines;
    Status status = Status::Bronze;

    /// Where the lobby's wall stood when the player went into a machine. Only the shared copy carries it, and
    /// nothing stores it: every fresh read into that copy forgets it, and after a spin the wall opens at its
    /// left end.
    std::optional<double> lastUsedLobbyCursorXPosisiton;

    bool operator==(const UserRecord&) const = default;
};

}  // namespace slots
