/*
 * Reads the shipped wheel table and checks a few of its values, then expects DataError from
 * damaged copies of the wheel and double-game tables. A damaged copy is the shipped text with one
 * edit, parsed in memory, so the files on disk stay as they are.
 */
#include "content/side_game_tables.hpp"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/disk_files.hpp"
#include "platform/json_reader.hpp"

namespace slots {
namespace {

/// The shipped file with one piece of its text replaced.
JsonReader shipped(const std::string& name, const std::string& from = "", const std::string& to = "") {
    std::ostringstream file;
    file << std::ifstream(platform::defaultResourceFolder() / "data/editions/application_data/shared" / name)
                .rdbuf();
    std::string text = file.str();
    // An empty `from` is found at 0 and replaces nothing. One that the file lacks makes replace
    // throw std::out_of_range, which fails the test instead of passing for a refusal.
    return JsonReader::fromText(text.replace(text.find(from), from.size(), to), name).members().front();
}

TEST(SideGameTables, ReadsTheWheelAndRefusesOneThatTheSceneCannotShow) {
    const WheelConfig wheel = readWheelConfig(shipped("wheel.json"));
    EXPECT_EQ(wheel.sectorPayouts.at(0).item, (WheelItem{Boost::Type10, 1}));
    EXPECT_EQ(wheel.sectorPayouts.at(5).money, 1000);
    EXPECT_EQ(wheel.sectorPayouts.at(5).item, (WheelItem{Charm::Type0, 1}));

    for (const auto& [from, to] : {std::pair{"16", "12"},
                                   {"sector_8", "sector_9"},
                                   {"type10", "type0"},
                                   {R"("boost")", R"("charm": {}, "boost")"},
                                   {"platinum", "diamond"}}) {
        EXPECT_THROW(readWheelConfig(shipped("wheel.json", from, to)), DataError) << to;
    }
}

TEST(SideGameTables, RefusesOddsForACardThatDoesNotExist) {
    // The first two edits keep the total, as 0.98 + 0 = 0.97 + 0.01, so the refusal cannot come
    // from the sum.
    for (const auto& [from, to] :
         {std::pair{"0.98, 0]", "0.97, 0.01]"}, {"[0, 0.0189", "[0.01, 0.0089"}, {"card_9", "card_99"}})
        EXPECT_THROW(readDoubleGameProbabilities(shipped("double_game.json", from, to)), DataError) << to;
}

}  // namespace
}  // namespace slots
