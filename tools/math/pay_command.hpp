#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "content/classic_tables.hpp"
#include "content/machine_catalogue.hpp"
#include "platform/json.hpp"

namespace slots::math {

/// Tells what grids pay, in bets per line.
class PayCommand {
public:
    explicit PayCommand(const std::filesystem::path& dataFolder);

    /// A bad request is answered with {"error": text}.
    Json answer(std::string_view request) const;
    /// One reply line for each request line.
    void run(std::istream& in, std::ostream& out) const;

private:
    ClassicTables classicTables_;
    MachineCatalogue machines_;
};

}  // namespace slots::math
