/*
 * Builds the economy of one edition from its JSON file and checks order, size and range while
 * reading. readLevels, readStatuses and readRewards fill separate groups of fields in one shared
 * ApplicationData, and loadApplicationData calls them in an order that matters: the pay lines come
 * before the levels, whose line limits are checked against them, and the generated levels come
 * last. Tables looked up with find are optional, and their fields keep the defaults when the table
 * is absent.
 */
#include "content/application_data.hpp"

#include <algorithm>
#include <functional>

#include "content/bonus_game_tables.hpp"
#include "content/edition.hpp"
#include "content/layered_data.hpp"
#include "content/side_game_tables.hpp"
#include "content/table_readers.hpp"

namespace slots {
namespace {

constexpr int HIGHEST_LUCKY_SYMBOL = 15;
constexpr int MAX_INT = std::numeric_limits<int>::max();

// Only the first value is compared with 0, since strict ascent makes the later ones positive too.
// Equal neighbours count as a break in the order: 10, 20, 30 passes and 10, 20, 20 fails. The
// emptiness test must stay in front, because front() on an empty vector is undefined.
template <class T>
std::vector<T> readAscending(const JsonReader& list) {
    auto values = list.as<std::vector<T>>();
    if (values.empty() || values.front() <= 0) list.fail("must begin with a number above 0");
    if (std::ranges::adjacent_find(values, std::greater_equal{}) != values.end()) list.fail("must ascend");
    return values;
}

// Unlike readAscending, this accepts repeats and any order, as long as the values lie from 1 to
// `highest`.
std::vector<int> readCounts(const JsonReader& list, int highest) {
    std::vector<int> counts;
    for (const JsonReader& item : list.items()) counts.push_back(readIntBetween(item, 1, highest));
    if (counts.empty()) list.fail("must not be empty");
    return counts;
}

void readLevels(ApplicationData& data, const LayeredData& file, const Edition& edition) {
    data.levels = readAscending<Credits>(file["levels"]);
    // Entries belong to levels by position, so this can only be used once data.levels has been
    // filled.
    const auto perLevel = [&](const JsonReader& list, std::vector<Credits> values) {
        if (values.size() != data.levels.size()) list.fail("must have one entry for each of the levels");
        return values;
    };
    const JsonReader bonuses = file["moneyBonusForLevel"];
    data.moneyBonusForLevel = perLevel(bonuses, bonuses.as<std::vector<Credits>>());
    if (const auto bets = file.find("availableBetSizesPerLevel")) {
        data.availableBetSizesPerLevel = perLevel(*bets, readAscending<Credits>(*bets));
    }
    // The starting bets may be missing only when there are bets per level. An empty
    // availableBetSizesPerLevel can only mean that its table is absent, because readAscending
    // refuses an empty list.
    if (file.find("initialBetSizes") || data.availableBetSizesPerLevel.empty()) {
        data.initialBetSizes = readAscending<Credits>(file["initialBetSizes"]);
    }
    // The pay lines must already be loaded: with data.lines still empty the upper bound would be 0
    // and no limit could pass.
    data.maxLinesPerLevel = readCounts(file["maxLinesPerLevel"], static_cast<int>(data.lines.size()));
    if (const auto unlockLevels = file.find("levelNeededToUnlockMachine")) {
        data.levelNeededToUnlockMachine = readCounts((*unlockLevels)[edition.id()], MAX_INT);
    }
}

void readStatuses(ApplicationData& data, const LayeredData& file) {
    const JsonReader thresholds = file["statusPointsNeededForStatus"];
    data.statusPointsNeededForStatus =
        toArray<std::int64_t, 3>(readAscending<std::int64_t>(thresholds), thresholds);
    if (const auto awards = file.find("statusPointsAwardedForNewMachineForStatus")) {
        for (const Status status : STATUSES) {
            data.statusPointsAwardedForNewMachineForStatus[status] = awards->get<int>(statusName(status));
        }
    }
}

void readRewards(ApplicationData& data, const LayeredData& file, const Edition& edition) {
    data.bonusForRateApp = file["bonusForRateApp"].as<Credits>();
    if (const auto bonus = file.find("bonusForFriendInvite"))
        data.bonusForFriendInvite = bonus->as<Credits>();
    if (const auto facebook = file.find("facebook")) {
        data.facebook.bonusForFriendInstall = facebook->get<Credits>("bonusForFriendInstall");
    }
    const JsonReader interval = file["timeBonus"]["everyXSeconds"];
    // The file may hold the constant's own name instead of a number, and then the edition's build
    // setting decides the interval.
    data.timeBonus.everyXSeconds = interval.json() == Json("WHEEL_TIME_BONUS_INTERVAL_SECONDS")
                                       ? edition.constants.WHEEL_TIME_BONUS_INTERVAL_SECONDS
                                       : readIntBetween(interval, 1, MAX_INT);
}

}  // namespace

ApplicationData loadApplicationData(const std::filesystem::path& dataFolder, const Edition& edition) {
    const LayeredData file(dataFolder / "editions" / "application_data" /
                           (edition.getPrefix(PrefixKind::ApplicationDataService) + ".json"));
    ApplicationData data;
    data.lines = readPayLines(file["lines"]);
    data.luckySpinMatrix = readMatrix(file["luckySpinMatrix"], HIGHEST_LUCKY_SYMBOL);
    readLevels(data, file, edition);
    readStatuses(data, file);
    readRewards(data, file, edition);
    data.wheel = readWheelConfig(file["wheel"]);
    if (const auto table = file.find("doubleGameProbabilities"))
        data.doubleGameProbabilities = readDoubleGameProbabilities(*table);

    // Only the editions with classic machines have this table.
    if (const auto awards = file.find("amountOfFreeSpinsForScatterSymbols")) {
        data.amountOfFreeSpinsForScatterSymbols = {awards->get<int>("three"), awards->get<int>("four"),
                                                   awards->get<int>("five")};
        data.bonusGameConfiguration =
            loadBonusGameConfiguration(dataFolder, edition.constants.KALDOR_MODE_ON);
    }
    if (const auto betsPerLevel = file.find("betsPerGeneratedLevel")) {
        // Works on the level tables read above, so it has to follow them.
        injectGeneratedData(data, readIntBetween(*betsPerLevel, 1, MAX_INT));
    }
    return data;
}

}  // namespace slots
