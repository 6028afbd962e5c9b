/*
 * Reads the wheel's prizes and the double game's odds from JSON into the structures that the rules
 * use. Both readers check values as they go, and stop at the JSON value that breaks a rule.
 */
#include "content/side_game_tables.hpp"

#include "content/read_values.hpp"
#include "content/table_readers.hpp"
#include "rules/double_game/cards.hpp"

namespace slots {
namespace {

constexpr int MAX_FACTOR = 1'000'000;

WheelSectorPayout readSectorPayout(const JsonReader& sector) {
    sector.allowOnly({"money", "boost", "charm"});
    const auto boost = sector.find("boost");
    const auto charm = sector.find("charm");
    // Equal flags mean that both members are there or neither is. Past this line exactly one
    // exists, so the dereference below is valid.
    if (boost.has_value() == charm.has_value()) sector.fail("must have either a boost or a charm");

    const JsonReader& item = boost ? *boost : *charm;
    WheelSectorPayout payout{sector.get<Credits>("money"), {}};
    payout.item.quantity = readIntBetween(item["quantity"], 1, MAX_FACTOR);
    if (boost) {
        using enum Boost;
        // "type2" and "type3" occur in both lists, so it is the member's name, boost or charm,
        // that decides which item is meant.
        payout.item.type = readChoice<Boost>(
            item["type"], {{"type2", Type2}, {"type3", Type3}, {"type5", Type5}, {"type10", Type10}});
    } else {
        using enum Charm;
        payout.item.type = readChoice<Charm>(
            item["type"], {{"type0", Type0}, {"type1", Type1}, {"type2", Type2}, {"type3", Type3}});
    }
    return payout;
}

}  // namespace

WheelConfig readWheelConfig(const JsonReader& wheel) {
    WheelConfig config;
    // Lowest and highest are the same, so the file must state exactly the number that the code is
    // built for.
    config.totalSectors = readIntBetween(wheel["totalSectors"], WHEEL_SECTORS, WHEEL_SECTORS);
    const int prizes = readIntBetween(wheel["sectorsWithUniquePayouts"], WHEEL_PRIZES, WHEEL_PRIZES);
    // Keys count from 1 but the list from 0: sector_1 becomes entry 0.
    for (int key = 1; key <= prizes; ++key)
        config.sectorPayouts.push_back(
            readSectorPayout(wheel["sectorPayouts"]["sector_" + std::to_string(key)]));
    for (const Status status : STATUSES) {
        config.moneyMultiplierForStatus[status] =
            readIntBetween(wheel["moneyMultiplierForStatus"][statusName(status)], 1, MAX_FACTOR);
    }
    return config;
}

DoubleGameProbabilities readDoubleGameProbabilities(const JsonReader& table) {
    DoubleGameProbabilities probabilities{};
    for (int value = LOWEST_CARD; value <= JOKER; ++value) {
        const JsonReader list = table["dealer_card_" + std::to_string(value)];
        const auto chances = toArray<double, 3>(readChances(list), list);
        // The chances run from a higher card, first, to a lower one, last. Nothing beats the joker
        // and nothing lies below the lowest card. As `readChances` has refused negative values,
        // not above 0 means exactly 0.
        if (value == JOKER && chances.front() > 0) list.fail("must give no chance of a higher card");
        if (value == LOWEST_CARD && chances.back() > 0) list.fail("must give no chance of a lower card");
        probabilities[static_cast<std::size_t>(value - LOWEST_CARD)] = chances;
    }
    return probabilities;
}

}  // namespace slots
