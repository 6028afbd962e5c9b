/*
 * Loads the bonus game settings from two files: the odds, in a standard or a Kaldor variant, and
 * the list of machines, which both variants share. The odds are opened first, because a
 * strawberries machine takes its tables from them while its entry is being read. Those tables are
 * then compared with the board's own pictures and pays, so that odds and board cannot drift apart
 * unnoticed.
 */
#include "content/bonus_game_tables.hpp"

#include <charconv>
#include <string_view>

#include <fmt/format.h>

#include "content/read_values.hpp"
#include "content/table_readers.hpp"
#include "rules/bonus/strawberries.hpp"

namespace slots {
namespace {

constexpr double PERCENT = 100;

/// The board pays by its own pictures, so the draw must bring only what the board shows and pays alike.
void checkAgainstBoard(const StrawberriesConfiguration& tables, const JsonReader& source) {
    using namespace strawberries;
    // Element n is at index n - 1 in the three lists. The exit is the last entry, so the loop
    // stops before it and back() below refers to it.
    for (int element = 1; element < EXIT_ELEMENT; ++element) {
        const bool drawn = tables.probabilitiesForRunningElement[element - 1] > 0 ||
                           tables.probabilitiesForElementsOnReels[element - 1] > 0;
        // An element without a chance in either list is skipped, so its payout entry is not
        // compared with the board.
        if (!drawn) continue;
        const int pay = payForBoardId(boardIdOf(element));
        if (pay == 0 || tilePositionOf(element) != boardIdOf(element))
            source.fail(fmt::format("element {} cannot win on the board and must have no chance", element));
        if (tables.payoutsForElements[element - 1] != pay)
            source.fail(fmt::format("element {} pays {} on the board", element, pay));
    }
    if (tables.probabilitiesForElementsOnReels.back() > 0) source.fail("the reels cannot show the exit");
    if (tables.probabilitiesForRunningElement.back() <= 0) source.fail("the exit must have a chance");
}

StrawberriesConfiguration readStrawberries(const JsonReader& source) {
    StrawberriesConfiguration tables{
        .probabilitiesForElementsOnReels = readChances(source["probabilitiesForElementsOnReels"]),
        .probabilitiesForRunningElement = readChances(source["probabilitiesForRunningElement"]),
        .payoutsForElements = source.get<std::vector<int>>("payoutsForElements"),
        .probabilityOfExitIncreasesEverySpinBy =
            readProbability(source["probabilityOfExitIncreasesEverySpinBy"])};
    // The sizes must be checked before checkAgainstBoard, which indexes all three lists up to the
    // exit and calls back() without looking at their length.
    for (const std::size_t size :
         {tables.probabilitiesForElementsOnReels.size(), tables.probabilitiesForRunningElement.size(),
          tables.payoutsForElements.size()})
        if (size != strawberries::EXIT_ELEMENT) source.fail("every list must have 11 entries");
    checkAgainstBoard(tables, source);
    return tables;
}

SpecialBonus readSpecialBonus(const JsonReader& source) {
    return readChoice<SpecialBonus>(source, {{"strawberries", SpecialBonus::Strawberries},
                                             {"my_garage", SpecialBonus::MyGarage},
                                             {"yummy_fruits", SpecialBonus::YummyFruits},
                                             {"brazil_2014", SpecialBonus::Brazil2014}});
}

// The whole rest of the key must be digits: "machine_12" gives 12, while "machine_12b" stops at
// the b, short of `end`, and is refused. With no digits, or a number too large for an int,
// from_chars leaves `number` at 0, which the last test catches. The prefix test comes first, so
// that the offset past it stays inside the key.
int readMachineNum(const JsonReader& entry) {
    constexpr std::string_view PREFIX = "machine_";
    const std::string& key = entry.key();
    const char* const end = key.data() + key.size();
    int number = 0;
    if (!key.starts_with(PREFIX) || std::from_chars(key.data() + PREFIX.size(), end, number).ptr != end ||
        number < 1)
        entry.fail("must be named machine_<number>");
    return number;
}

// A machine has either a special bonus or the ordinary game. With specialBonus present, the two
// settings of the ordinary game are allowed but not read, and only strawberries needs further
// tables from the odds.
BonusMachineConfiguration readMachine(const JsonReader& entry, const JsonReader& odds) {
    entry.allowOnly({"specialBonus", "amountOfElementsInGame1", "oneMoreSaveIfGainedUsingMaxPossibleBet"});
    const std::optional<JsonReader> special = entry.find("specialBonus");
    if (!special)
        return {.amountOfElementsInGame1 = readIntBetween(entry["amountOfElementsInGame1"], 1, BONUS_STEPS),
                .oneMoreSaveIfGainedUsingMaxPossibleBet =
                    entry.get("oneMoreSaveIfGainedUsingMaxPossibleBet", false)};

    BonusMachineConfiguration machine{.specialBonus = readSpecialBonus(*special)};
    if (machine.specialBonus == SpecialBonus::Strawberries)
        machine.strawberries = readStrawberries(odds["strawberries"]);
    return machine;
}

}  // namespace

BonusGameConfiguration loadBonusGameConfiguration(const std::filesystem::path& dataFolder, bool kaldorMode) {
    const std::filesystem::path folder = dataFolder / "bonus_games";
    const JsonReader odds = JsonReader::fromFile(folder / (kaldorMode ? "kaldor.json" : "standard.json"));

    BonusGameConfiguration configuration{
        .probabilityOfFailureForGame1DependingOnStep =
            readArray<double, BONUS_STEPS>(odds["probabilityOfFailureForGame1DependingOnStep"]),
        .probabilityOfFailureForGame2 = readProbability(odds["probabilityOfFailureForGame2"]),
        .bonusGame2Winnings = odds.get<int>("bonusGame2Winnings")};
    const JsonReader payouts = odds["probabilityOfPayoutInPercentsDependingOnPayout"];
    // The keys count from 1 and the array from 0, so "step_1" fills index 0. These chances are in
    // percents, hence the explicit PERCENT, which the strawberries lists do without.
    for (int step = 1; step <= BONUS_STEPS; ++step)
        configuration.probabilityOfPayoutInPercentsDependingOnPayout.at(step - 1) =
            readChances(payouts[fmt::format("step_{}", step)], PERCENT);
    for (const JsonReader& entry : JsonReader::fromFile(folder / "machines.json").members())
        configuration.machines[readMachineNum(entry)] = readMachine(entry, odds);
    return configuration;
}

}  // namespace slots
