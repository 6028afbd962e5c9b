/*
 * Reads a video machine's pay table: the sets of special symbols, the scatter pays and the entries
 * of the symbols that pay. `readVideoPayTable` takes the settings of the whole table first, then
 * passes each item to `readEntry` and checks that the symbol numbers rise. `readMultiplier` and
 * `readByCount` are open to other readers too.
 */
#include "content/video_pay_table.hpp"

#include <algorithm>

#include "content/table_readers.hpp"

namespace slots {
namespace {

int readSymbol(const JsonReader& value) {
    return readIntBetween(value, 1, video::MAX_SYMBOL_ID);
}

video::SymbolSet readSymbolSet(const JsonReader& file, std::string_view key) {
    video::SymbolSet symbols;
    // A missing list is no error and gives an empty set.
    if (const auto list = file.find(key))
        for (const JsonReader& item : list->items()) symbols.add(readSymbol(item));
    return symbols;
}

video::PayEntry readEntry(const JsonReader& item) {
    item.allowOnly({"number", "payout", "canBeReplacedByWild", "minNumberRequired", "wildMultiplier"});
    video::PayEntry entry{.number = readSymbol(item["number"]),
                          .payout = readByCount(item["payout"]),
                          .canBeReplacedByWild = item.get("canBeReplacedByWild", true)};
    if (const auto shortest = item.find("minNumberRequired"))
        entry.minNumberRequired = readIntBetween(*shortest, 1, 3);
    if (const auto multiplier = item.find("wildMultiplier"))
        entry.wildMultiplier = readMultiplier(*multiplier);
    // When the file gives no minimum, the default of `PayEntry` is the one enforced. With a
    // minimum of 3, the amounts 0, 0, 5, 20, 100 pass, but 0, 2, 5, 20, 100 fail because of the 2
    // for a run of two.
    for (int length = 1; length < entry.minNumberRequired; ++length)
        if (video::forCount(entry.payout, length) > 0)
            item["payout"].fail("pays for a run that is too short");
    return entry;
}

}  // namespace

int readMultiplier(const JsonReader& number) {
    constexpr int HIGHEST = 100;
    return readIntBetween(number, 1, HIGHEST);
}

video::ByCount readByCount(const JsonReader& list) {
    const auto amounts = readArray<int, REELS>(list);
    // `readArray` has made sure of `REELS` amounts, so there is a minimum to take. 0 is allowed
    // and stands for a count that does not pay.
    if (std::ranges::min(amounts) < 0) list.fail("must not be negative");
    return amounts;
}

video::PayTable readVideoPayTable(const JsonReader& file) {
    file.allowOnly({"wilds", "freeSpinWilds", "scatters", "scatterPays", "jackpotSymbol", "runsNeedOwnSymbol",
                    "wildMultipliesOnFreeSpins", "clampScatterCount", "entries"});
    video::PayTable table{.wilds = readSymbolSet(file, "wilds"),
                          .freeSpinWilds = readSymbolSet(file, "freeSpinWilds"),
                          .scatters = readSymbolSet(file, "scatters"),
                          .jackpotSymbol = readSymbol(file["jackpotSymbol"]),
                          .runsNeedOwnSymbol = file.get("runsNeedOwnSymbol", false),
                          .wildMultipliesOnFreeSpins = file.get("wildMultipliesOnFreeSpins", true),
                          .clampScatterCount = file.get("clampScatterCount", false)};
    if (const auto pays = file.find("scatterPays")) table.scatterPays = readByCount(*pays);
    for (const JsonReader& item : file["entries"].items()) {
        const video::PayEntry entry = readEntry(item);
        // Strictly rising numbers rule out a symbol listed twice, and comparing with the last
        // entry is enough for that. Gaps are fine: 1, 2, 5 passes and 1, 5, 5 fails.
        if (!table.entries.empty() && entry.number <= table.entries.back().number)
            item["number"].fail("must be higher than the one before");
        table.entries.push_back(entry);
    }
    return table;
}

}  // namespace slots
