#pragma once

#include <filesystem>

#include "rules/classic/payout_service.hpp"
#include "rules/classic/probability_service.hpp"

namespace slots {

/// What all classic machines pay and draw from.
struct ClassicTables {
    classic::PayTable payTable;
    classic::SymbolTables symbolProbabilities;
};

/// Reads `dataFolder`/pay_tables/classic.json. Throws a `DataError`.
ClassicTables loadClassicTables(const std::filesystem::path& dataFolder);

}  // namespace slots
