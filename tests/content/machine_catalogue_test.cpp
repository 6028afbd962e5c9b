/*
 * Loads the whole machine catalogue from the game's data and checks samples of what it made of it:
 * numbers, pack versions, symbol sequences, reels and presentations. The expected values come from
 * machines that depart from the defaults, so they show both that an override is read and that a
 * short notation for frames unfolds as meant. The last test needs no catalogue and feeds broken
 * reel data straight to the reader.
 */
#include "content/machine_catalogue.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/machine_num_service.hpp"
#include "platform/disk_files.hpp"
#include "platform/json_reader.hpp"

namespace slots {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MachineCatalogueTest : public testing::Test {
protected:
    const MachineCatalogue machines{platform::defaultResourceFolder() / "data"};

    // Throws for an unknown name, so that a misspelt test fails with that name instead of
    // following a null pointer. The reference points into the fixture's catalogue and lasts as
    // long as the test.
    const SymbolSequence& sequence(std::string_view id, std::string_view name) const {
        const SymbolSequence* found = machines.get(id).reels.findSequence(name);
        if (found == nullptr) throw std::out_of_range(std::string(name));
        return *found;
    }
};

TEST_F(MachineCatalogueTest, EveryMachineLoadsWithItsOwnNumberAndName) {
    std::set<std::string> names;
    std::map<FeatureFamily, int> families;
    int number = 0;
    for (const MachineParams* machine : machines.all()) {
        SCOPED_TRACE(machine->id);
        // The catalogue must list its machines by number, from 1 and without gaps.
        EXPECT_EQ(machine->machineNum, ++number);
        // Numbers 1 to 17 are the classic machines; video machines follow from 18.
        EXPECT_EQ(machine->isVideo(), number > 17);
        EXPECT_TRUE(names.insert(machine->logicalName).second);
        EXPECT_EQ(machine->reels.sheets().front(), "symbols");
        if (machine->isVideo()) ++families[machine->video.feature];
    }
    using enum FeatureFamily;
    // Counts video machines only, 67 in all. A new one has to be added to its family here.
    EXPECT_EQ(families, (std::map<FeatureFamily, int>{
                            {None, 55}, {Book, 6}, {Dragon, 2}, {Multiplier, 3}, {Boats, 1}}));
    // The path leads to a file that does exist beside the machines' folder, so the id itself has
    // to be refused.
    EXPECT_THROW(machines.get("../pack_versions"), DataError);
}

TEST_F(MachineCatalogueTest, PacksHaveTheirNumbersAndVersions) {
    const MachineNumService numbers(machines);
    EXPECT_EQ(numbers.getMachineNumForPackName("tavern"), 4);
    EXPECT_EQ(numbers.getMachineNumForPackName("my_garage"), 15);
    EXPECT_EQ(numbers.getMachineNumForPackName("dravel"), 18);
    // A pack may be named differently from its machine's id, so the lookup must go by the pack.
    EXPECT_EQ(numbers.getMachineNumForPackName("ostrelle"), machines.get("ostrel_wynd").machineNum);
    // A pack that belongs to no machine gives no number instead of an error.
    EXPECT_EQ(numbers.getMachineNumForPackName("universal"), std::nullopt);

    EXPECT_EQ(machines.get("kolobok").packVersion, 1);
    EXPECT_EQ(machines.get("alpinist").packVersion, 2);
    EXPECT_EQ(machines.get("dravel").packVersion, 3);
}

// Frame names follow no single pattern: a sequence may come back to its first frame, run out of
// order, repeat a frame, or borrow another symbol's pictures, as `03_blue` does with `10_blue`.
// The count and the first, second and last frames together pin down how it unfolds.
TEST_F(MachineCatalogueTest, SequencesResolveToTheirOddFrames) {
    const struct {
        const char *machine, *name;
        std::size_t count;
        const char *first, *second, *last;
    } cases[] = {
        {"asia", "02", 8, "02", "02_2", "02"},
        {"mermaids", "09", 14, "09", "09", "09_2"},
        {"zevaz_izori", "11", 5, "11_3", "11_2", "11_6"},
        {"zuze_revedid", "13", 42, "13", "13_1", "13_41"},
        {"video_poker", "07", 10, "07", "07_2a", "07_6a"},
        {"robinson", "03", 8, "03", "03b_3", "03"},
        {"strawberries", "02", 601, "02", "02_2", "02_3"},
        {"ostrel_wynd", "08", 41, "08", "08_1", "08_40"},
        {"ostrel_wynd", "09", 35, "09", "09_01", "09_01"},
        {"pyramid", "06_solid", 2, "06_Solid", "06_Solid", "06_Solid"},
        {"black_dragon", "03_blue", 35, "10_blue", "10_blue_2", "10_blue_35"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::string(expected.machine) + " " + expected.name);
        const auto& frames = sequence(expected.machine, expected.name).frames;
        // Must stop the test on a mismatch, since the lines below index the frames. The counts in
        // the table are 2 or more, so a second frame exists.
        ASSERT_EQ(frames.size(), expected.count);
        EXPECT_EQ(frames[0], expected.first);
        EXPECT_EQ(frames[1], expected.second);
        EXPECT_EQ(frames.back(), expected.last);
    }
    // Has a single frame and so does not fit the table, which needs a second one.
    EXPECT_THAT(sequence("dravel", "custom").frames, ElementsAre("11_13"));
}

TEST_F(MachineCatalogueTest, ReelsKeepWhatDiffersFromTheDefaults) {
    const SymbolSequence& twice = sequence("flame_devil", "03");
    EXPECT_EQ(twice.loopCount, 2);
    EXPECT_EQ(twice.loopDirection, SymbolSequence::Direction::Bounce);
    EXPECT_EQ(twice.time, 600ms);
    // Test spins shorten the animations, here from 600 ms to 1 ms, in the configuration that
    // `forTestSpins` returns.
    EXPECT_EQ(machines.get("flame_devil").reels.forTestSpins().sequence(3).time, 1ms);
    EXPECT_EQ(machines.get("pyramid").reels.forTestSpins().findSequence("10_bw")->time, 10ms);
    EXPECT_THAT(machines.get("magic_elixir").reels.framesOnSheet("symbols_2"), testing::SizeIs(14));

    const ReelConfiguration& wide = machines.get("vampire").reels;
    EXPECT_EQ(wide.xMargin, 6.5);
    EXPECT_EQ(wide.xPosition, -2);
    EXPECT_EQ(wide.maximumSymbols, 13);
    // Asking for a symbol without a sequence throws, whereas `findSequence` answers with a null
    // pointer.
    EXPECT_THROW(wide.sequence(11), std::out_of_range);
    EXPECT_EQ(machines.get("amazons").reels.maximumSymbolsToDisplay, 9);
    // A machine may have no wild symbol at all, which is not the same as symbol 0.
    EXPECT_EQ(machines.get("bears").reels.wildSymbol, std::nullopt);
    EXPECT_THAT(machines.get("kolobok").reels.symbolsToBeAlwaysAnimated, ElementsAre(1));
}

TEST_F(MachineCatalogueTest, PresentationsKeepWhatDiffersFromTheDefaults) {
    const VideoPresentation& halloween = machines.get("halloween").video;
    // The order counts here as well as the contents.
    EXPECT_THAT(halloween.decor, ElementsAre(VideoDecor::Poles, VideoDecor::Dividers, VideoDecor::Corners));
    EXPECT_THAT(halloween.scatter.value().symbols, ElementsAre(11));
    EXPECT_EQ(halloween.scatter.value().tease.value().testDelay, 5ms);
    EXPECT_EQ(machines.get("golden_eye").video.scatter.value().freeSpinsTriggerCount, 1);
    EXPECT_EQ(machines.get("circus").video.scatter.value().stepPrefix, "CIRCUS_CUSTOM_UI_");
    // A machine without a scatter has no value here, not one filled with defaults.
    EXPECT_FALSE(machines.get("maya").video.scatter);
    EXPECT_EQ(machines.get("fairy_land").video.freeSpinsEnd.value().tableSize, (Size{1760, 1028}));

    const ClassicDecoration& pirate = machines.get("corsair").classic.decorations.at(0);
    EXPECT_EQ(pirate.choice, ClassicDecoration::Choice::Alternate);
    // The frames run backwards from 5 to 1, so a range may count down.
    EXPECT_THAT(pirate.sequences.at(0).frames,
                ElementsAre("pirat_5", "pirat_4", "pirat_3", "pirat_2", "pirat_1"));
    EXPECT_EQ(machines.get("my_garage").classic.bonusGameScene, "scenes.bonus_games.my_garage.boxesBonus");
}

TEST(ReelConfigurationTest, InvalidDataNamesTheFileAndTheKey) {
    // Each text has one fault: a range without an end, no frames, an unclosed bracket, a misspelt
    // key, symbol 02 given twice because `01-02` covers it already, a gap where 02 should be, and
    // a wild symbol 2 when only symbol 1 exists.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sequences": {"01": {"frames": "1-"}}})", "frames"},
        {R"({"sequences": {"01": {"frames": ""}}})", "frames"},
        {R"({"sequences": {"01": {"frames": "[1 2*3"}}})", "frames"},
        {R"({"sequences": {"01": {"frames": "1", "bonce": true}}})", "bonce"},
        {R"({"sequences": {"01-02": {"frames": "1"}, "02": {"frames": "1"}}})", "02"},
        {R"({"sequences": {"01": {"frames": "1"}, "03": {"frames": "1"}}})", "sequences"},
        {R"({"sequences": {"01": {"frames": "1"}}, "wildSymbol": 2})", "wildSymbol"},
        {R"({"sequences": {"01": {"frames": "1"}}, "maximumSymbolsToDisplay": 2})",
         "maximumSymbolsToDisplay"},
    };
    for (const auto& [text, key] : cases) {
        const JsonReader reels = JsonReader::fromText(text, "broken.json");
        // The message must name both the file and the key, since the reader is given only the name
        // `broken.json` to tell where the text came from.
        EXPECT_THAT([&] { readReelConfiguration(reels); },
                    ThrowsMessage<DataError>(testing::AllOf(HasSubstr("broken.json"), HasSubstr(key))))
            << text;
    }
}

}  // namespace
}  // namespace slots
