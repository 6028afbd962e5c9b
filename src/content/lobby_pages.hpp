#pragma once

#include <string>
#include <vector>

#include "content/lobby_config.hpp"
#include "platform/json_reader.hpp"

namespace slots {

class MachineCatalogue;

/// The row of pages in data/lobbies/<prefix>lobby.json. A page takes a key that it leaves out from the top
/// of its file, and failing that from shared.json. Invalid data throws a `DataError`.
class LobbyPages {
public:
    /// The prefixes are the edition's `LOBBY_CONFIG_PREFIX` and `LOBBY_RESOURCE_PACK_PREFIX`.
    LobbyPages(const MachineCatalogue& machines, const std::string& configPrefix, std::string packPrefix);

    int count() const { return static_cast<int>(pages_.size()); }
    bool hasPage(int page) const { return page >= 1 && page <= count(); }
    /// These two read no machine.
    std::string packName(int page) const;
    int packVersion(int page) const;
    /// Pages count from 1; asking for one that does not exist is an error.
    LobbyConfig page(int page) const;

private:
    std::optional<JsonReader> find(const JsonReader& page, std::string_view key) const;
    JsonReader require(const JsonReader& page, std::string_view key) const;

    const MachineCatalogue& machines_;
    std::string packPrefix_;
    JsonReader shared_;
    JsonReader lobby_;
    std::vector<JsonReader> pages_;
};

}  // namespace slots
