#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/application_data.hpp"
#include "content/classic_tables.hpp"
#include "content/edition.hpp"
#include "content/machine_catalogue.hpp"

namespace slots::math {

/// The data that the machines of one edition are played with.
struct Casino {
    Casino(const std::filesystem::path& dataFolder, const std::string& editionId)
        : edition(loadEdition(dataFolder, editionId)),
          appData(loadApplicationData(dataFolder, edition)),
          machines(dataFolder),
          classicTables(loadClassicTables(dataFolder)) {}

    Edition edition;
    ApplicationData appData;
    MachineCatalogue machines;
    ClassicTables classicTables;
};

/// The ids of the machines that a player of the edition can play, in the order of its lobby.
std::vector<std::string> machinesOfEdition(const Casino& casino);

}  // namespace slots::math
