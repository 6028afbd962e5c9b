#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "math/simulation.hpp"

namespace slots::math {

struct PaybackOptions {
    std::string edition{};
    /// Nothing for every machine of the edition.
    std::optional<std::string> machine{};
    bool maxBet = false;
    SimulationOptions simulation{};
};

/// Prints one line of JSON for each machine. Throws a `DataError` for an unknown edition or machine.
void runPayback(const std::filesystem::path& dataFolder, const PaybackOptions& options, std::ostream& out);

}  // namespace slots::math
