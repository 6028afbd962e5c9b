#pragma once

#include <filesystem>

#include "rules/bonus/bonus_game_configuration.hpp"

namespace slots {

/// Reads `dataFolder`/bonus_games/: which game each classic machine has, and the standard or the Kaldor odds.
/// Throws a `DataError`.
BonusGameConfiguration loadBonusGameConfiguration(const std::filesystem::path& dataFolder, bool kaldorMode);

}  // namespace slots
