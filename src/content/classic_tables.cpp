/*
 * Reads the pay table and the symbol chances that classic machines share from one JSON file.
 * `loadClassicTables` opens the file and passes each section to a reader of its own. The chance
 * sections differ only in how they are keyed: each list in them ends up in
 * `readSymbolProbabilities`, which yields an array of SYMBOL_COUNT numbers.
 */
#include "content/classic_tables.hpp"

#include <fmt/format.h>

#include "content/table_readers.hpp"

namespace slots {
namespace {

using namespace classic;

PayTable readPayTable(const JsonReader& entries) {
    PayTable table;
    for (const JsonReader& entry : entries.members()) {
        entry.allowOnly({"number", "payout", "canBeReplacedByWild"});
        // The payout array has one number for each entry of RUN_PATTERNS, so adding a pattern
        // there changes the length that the file must supply.
        table.push_back({.number = readIntBetween(entry["number"], 1, SYMBOL_COUNT),
                         .payout = readArray<int, RUN_PATTERNS.size()>(entry["payout"]),
                         .canBeReplacedByWild = entry.get<bool>("canBeReplacedByWild")});
    }
    return table;
}

SymbolProbabilities readSymbolProbabilities(const JsonReader& list) {
    return toArray<double, SYMBOL_COUNT>(readChances(list), list);
}

CharmTables readCharmTables(const JsonReader& source) {
    CharmTables tables{.noCharm = readSymbolProbabilities(source["noCharm"])};
    // The type number serves twice: a charm of number 2 is read from the key "type2" and stored at
    // index 2. `at` throws if a charm's number has no slot.
    for (const Charm charm : CHARMS)
        tables.withCharm.at(typeNumber(charm)) =
            readSymbolProbabilities(source[fmt::format("type{}", typeNumber(charm))]);
    return tables;
}

KaldorTables readKaldorTables(const JsonReader& source) {
    return {.standard = readSymbolProbabilities(source["standard"]),
            .strawberries = readSymbolProbabilities(source["strawberries"]),
            .myGarage = readSymbolProbabilities(source["my_garage"])};
}

}  // namespace

ClassicTables loadClassicTables(const std::filesystem::path& dataFolder) {
    const JsonReader file = JsonReader::fromFile(dataFolder / "pay_tables" / "classic.json");
    const JsonReader probabilities = file["symbolProbabilities"];
    return {.payTable = readPayTable(file["payTable"]),
            .symbolProbabilities = {.standard = readCharmTables(probabilities["standard"]),
                                    .myGarage = readCharmTables(probabilities["my_garage"]),
                                    .kaldor = readKaldorTables(probabilities["kaldor"])}};
}

}  // namespace slots
