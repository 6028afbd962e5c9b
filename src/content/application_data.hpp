#pragma once

#include <filesystem>
#include <vector>

#include "base/credits.hpp"
#include "rules/bonus/bonus_game_configuration.hpp"
#include "rules/classic/free_spin_awards.hpp"
#include "rules/double_game/double_game_probabilities.hpp"
#include "rules/levels.hpp"
#include "rules/matrix.hpp"
#include "rules/pay_line.hpp"
#include "rules/status.hpp"
#include "rules/wheel/wheel_config.hpp"

namespace slots {

struct Edition;

/// The economy of one edition, read-only once loaded. What an edition has no use for stays 0 or empty.
struct ApplicationData : LevelTables {
    StatusThresholds statusPointsNeededForStatus{};
    PerStatus<int> statusPointsAwardedForNewMachineForStatus;
    /// Line n is at index n - 1.
    std::vector<PayLine> lines;
    Matrix luckySpinMatrix;
    classic::FreeSpinAwards amountOfFreeSpinsForScatterSymbols;
    BonusGameConfiguration bonusGameConfiguration;
    DoubleGameProbabilities doubleGameProbabilities{};
    WheelConfig wheel;

    Credits bonusForRateApp;
    Credits bonusForFriendInvite;
    struct Facebook {
        Credits bonusForFriendInstall;
    } facebook;
    struct TimeBonus {
        int everyXSeconds = 0;
    } timeBonus;
};

/// Reads `dataFolder`/editions/application_data/<prefix>.json and appends the generated levels. Throws a
/// `DataError`.
ApplicationData loadApplicationData(const std::filesystem::path& dataFolder, const Edition& edition);

}  // namespace slots
