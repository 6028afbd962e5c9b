/*
 * Puts a real SpinBooking on top of the facade, user store and keychain of a headless device, so
 * that spin tests run against actual bookkeeping. Later members are built from earlier ones, which
 * makes their order of declaration part of the setup. Tests then bend the player through
 * users.update() and the rules by writing to appData or edition.
 */
#pragma once

#include <gtest/gtest.h>

#include "content/application_data.hpp"
#include "content/edition.hpp"
#include "platform/disk_files.hpp"
#include "platform/headless/headless_platform.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/player/keychain_service.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/player/user_service.hpp"
#include "services/spin/spin_booking.hpp"

namespace slots {

inline ApplicationData smallEconomy() {
    ApplicationData data;
    // Experience that ends each level: 3200 passes 1000, 2000 and 3000 and gives level 4. The
    // bonuses below start with level 2, so level 4 pays 33.
    data.levels = {1000, 2000, 3000, 4000, 1'000'000};
    data.moneyBonusForLevel = {11, 22, 33, 44, 55};
    data.initialBetSizes = {1};
    // Indexed by the level itself: the largest bet is 20 at level 1 and 50 at level 4.
    data.availableBetSizesPerLevel = {10, 20, 30, 40, 50, 60};
    data.maxLinesPerLevel = {2, 2, 3};
    data.levelNeededToUnlockMachine = {1, 3, 4};
    data.statusPointsNeededForStatus = {5, 100, 1000};
    data.statusPointsAwardedForNewMachineForStatus = {{7, 70, 700, 7000}};
    data.lines = {{2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}};
    data.amountOfFreeSpinsForScatterSymbols = {7, 10, 15};
    return data;
}

/// A player with 100 credits, far from the lucky spin, in a small economy of three lines.
class SpinFixture : public testing::Test {
protected:
    SpinFixture() {
        users.update([](UserRecord& user) {
            user.balance = 100;
            user.luckySpin = 1000;
            user.charms = {};
            user.boosts = {};
        });
    }

    platform::HeadlessPlatform device;
    std::filesystem::path data = platform::defaultResourceFolder() / "data";
    Edition edition = loadEdition(data, "tarvik");
    ApplicationData appData = smallEconomy();
    Random random{1};
    LoggingService log;
    KeychainService keychain{device.keychain, edition.constants, log};
    UserService store{device.files, keychain, device.clock, edition, random, log};
    UserRecord shown;
    UserFacadeService users{store, appData, shown};
    SpinBooking booking{users, appData, log};
};

}  // namespace slots
