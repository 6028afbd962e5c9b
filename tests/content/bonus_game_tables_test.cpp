/*
 * Spoils the standard bonus game odds one list at a time and checks that loading them fails with a
 * message that tells the problem. The files are copied to a temporary folder, where each case
 * overwrites `standard.json` before the load.
 */
#include "content/bonus_game_tables.hpp"

#include <fstream>

#include <gmock/gmock.h>

#include "platform/disk_files.hpp"
#include "platform/json_reader.hpp"

namespace slots {
namespace {

namespace fs = std::filesystem;

TEST(BonusGameTables, RefusesOddsThatTheGamesCannotPlay) {
    const fs::path source = platform::defaultResourceFolder() / "data" / "bonus_games";
    // The process id keeps test processes that run at once out of each other's folder.
    const fs::path data = fs::path(testing::TempDir()) / ("slots-bonus-tables-" + std::to_string(getpid()));
    fs::create_directories(data);
    fs::copy(source, data / "bonus_games");
    const Json odds = JsonReader::fromFile(source / "standard.json").json();

    struct Case {
        const char* section;
        const char* key;
        std::vector<int> list;
        const char* problem;
    };
    // The percentages of the first case add up to 99. Messages count elements from 1: the chance
    // at index 2 is reported as element 3.
    const std::vector<Case> cases{
        {"probabilityOfPayoutInPercentsDependingOnPayout", "step_3", {50, 49}, "not equal to 100"},
        {"strawberries", "probabilitiesForRunningElement", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "exit must"},
        {"strawberries", "probabilitiesForRunningElement", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, "element 3"},
        {"strawberries", "probabilitiesForElementsOnReels", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, "element 10"},
        {"strawberries", "payoutsForElements", {0, 0, 0, 70, 55, 20, 10, 5, 2, 0, 0}, "pays 50"},
        {"strawberries", "payoutsForElements", {1}, "11 entries"}};
    for (const Case& c : cases) {
        // Both calls of `set` work on copies, so `odds` stays intact and a case never carries the
        // fault of the one before.
        const Json section = Json(*odds.find(c.section)).set(c.key, Json::array(c.list));
        std::ofstream(data / "bonus_games" / "standard.json") << Json(odds).set(c.section, section).dump();
        EXPECT_THAT([&] { loadBonusGameConfiguration(data, false); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(c.problem)));
    }
    fs::remove_all(data);
}

}  // namespace
}  // namespace slots
