/*
 * Holds the shipped video machines to rules that their data must keep, and the reader of their
 * spin settings to refusing bad odds. The tests share a fixture that loads the catalogue. Some
 * walk through all video machines and check symbols, sampled grids and paytable notes; others take
 * one machine's spin document, overwrite a single key and read it again. The rest look for phrases
 * in the notes shown to the player.
 */
#include "content/video_spin_params.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/machine_catalogue.hpp"
#include "content/video_paytable_notes.hpp"

namespace slots {
namespace {

using testing::HasSubstr;

class VideoSpinParamsTest : public testing::Test {
protected:
    std::vector<const MachineParams*> videoMachines() const {
        std::vector<const MachineParams*> all = machines.all();
        std::erase_if(all, [](const MachineParams* machine) { return !machine->isVideo(); });
        return all;
    }
    // A line break follows each note, so a phrase looked for on one line cannot match across the
    // end of one note and the start of the next.
    std::string notesOf(std::string_view id) const {
        std::string text;
        for (const PaytableNote& note : paytableNotes(machines.get(id).spin)) text += note.text + "\n";
        return text;
    }

    // The path is relative, so the tests must run from the folder that holds data. GoogleTest
    // makes a new fixture, and so a new catalogue, for every test.
    MachineCatalogue machines{"data"};
};

TEST_F(VideoSpinParamsTest, EveryPayTableFitsItsMachinesSymbols) {
    for (const MachineParams* machine : videoMachines()) {
        SCOPED_TRACE(machine->id);
        const video::PayTable& table = machine->spin.payTable;
        const std::optional<int> wild = machine->reels.wildSymbol;
        // The table may hold more wilds than the reels' own symbol, since scatters can be wild
        // too; without a wild symbol it must hold none.
        EXPECT_TRUE(wild ? table.wilds.contains(*wild) : table.wilds.empty());
        // Looking at the last entry bounds the others as long as the entries stand in ascending
        // order of number.
        EXPECT_LE(table.entries.back().number, machine->reels.symbolCount);
        for (const PaytableNote& note : paytableNotes(machine->spin))
            EXPECT_THAT(note.symbols, testing::Each(testing::Le(machine->reels.symbolCount)));
    }
}

TEST_F(VideoSpinParamsTest, NoReelShowsTwoScattersAndTheJackpotIsRare) {
    constexpr int DRAWS = 20'000;
    for (const MachineParams* machine : videoMachines()) {
        SCOPED_TRACE(machine->id);
        const video::VideoMachineParams& spin = machine->spin;
        const video::ShuffleService shuffle(spin.symbolProbabilities, spin.draw);
        // Seeding anew for each machine makes its grids repeatable, whatever machines come before
        // it in the catalogue.
        Random random(1);
        int mostScatters = 0;
        double jackpotCells = 0;
        for (int draw = 0; draw < DRAWS; ++draw) {
            const Matrix grid = shuffle.getShuffleOutput(random);
            for (int reel = 1; reel <= REELS; ++reel) {
                int scatters = 0;
                for (int row = 1; row <= ROWS; ++row)
                    scatters += spin.payTable.scatters.contains(grid.getElement(row, reel));
                mostScatters = std::max(mostScatters, scatters);
                // One cell per reel is counted, always in row 2, so the count divided by DRAWS *
                // REELS estimates the chance of the jackpot symbol at one place on a line.
                jackpotCells += grid.getElement(2, reel) == spin.payTable.jackpotSymbol;
            }
        }
        // Exactly 1 asks for two things: no reel held two scatters, and at least one scatter came
        // up in the sample.
        EXPECT_EQ(mostScatters, 1);
        // The power treats the reels as independent. With five reels, the limit of 1 in 5 million
        // lets the symbol fill at most about 4.5% of the cells counted.
        EXPECT_LT(std::pow(jackpotCells / (DRAWS * REELS), REELS), 1 / 5e6);
    }
}

TEST_F(VideoSpinParamsTest, OddsThatWouldBreakAMachineAreRefusedByKey) {
    struct Case {
        std::string id, key, value, problem;
    };
    // The last field is a fragment of the expected message, so the wording around it may change,
    // but the key, symbol or numbers that it names may not.
    for (const Case& bad : std::vector<Case>{
             {"asia", "symbolProbabilities", "[0.5, 0.4]", "symbolProbabilities"},
             {"bears", "symbolProbabilities", "[0, 0, 0, 0, 0, 0, 0, 0.5, 0.5]", "no sequence"},
             {"bears", "maximumElementToReturnPerReel", "[8, 8, 8, 8, 9]", "no probability"},
             {"bears", "symbolProbabilitiesDuringFreeSpins", "[1]", "as long as"},
             {"asia", "wildMultiplyer", "2", "wildMultiplyer"},
             {"vizezede", "freeSpinSubstitutions", "[[12, 16]]", "no sequence"},
             {"vastmire", "bookSymbolProbabilities", "[0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.5]", "symbol 10"},
             {"vastmire", "spinService", "\"vizezede\"", "zevaz_izori"},
             {"black_dragon", "freeSpinsOnScatter", "[0, 0, 2, 5, 5]", "at least 3"},
             {"gryphon", "randomFreeSpinMultiplierConfig", R"({"probabilities": [1], "multipliers": [4]})",
              "10 and 20"}}) {
        const MachineParams& machine = machines.get(bad.id);
        Json spin = machines.document(bad.id)["spin"].json();
        // The value must be valid JSON, because the parse result is dereferenced unchecked. The
        // other keys stay as shipped, so the error comes from this one.
        spin.set(bad.key, *Json::parse(bad.value));
        // Wrapped in a lambda because ThrowsMessage makes the call itself, then checks both the
        // exception's type and its text.
        const auto read = [&] {
            readVideoSpinParams(JsonReader(spin, "spin"), "data", machine.video.feature,
                                machine.reels.symbolCount);
        };
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(HasSubstr(bad.problem))) << bad.key;
    }
}

TEST_F(VideoSpinParamsTest, AnEmptyFreeSpinListKeepsTheOrdinaryOdds) {
    const MachineParams& vastmire = machines.get("vastmire");
    Json spin = machines.document("vastmire")["spin"].json();
    // An empty list is accepted, unlike the list of one value that the test above expects to be
    // refused for its length.
    spin.set("symbolProbabilitiesDuringFreeSpins", Json::array(std::vector<double>{}));
    const video::VideoMachineParams read = readVideoSpinParams(
        JsonReader(spin, "spin"), "data", vastmire.video.feature, vastmire.reels.symbolCount);
    // The list stays empty and is not filled with the ordinary odds, so code that uses it must
    // check for that.
    EXPECT_TRUE(read.symbolProbabilitiesDuringFreeSpins.empty());
    EXPECT_EQ(read.symbolProbabilities, vastmire.spin.symbolProbabilities);
}

TEST_F(VideoSpinParamsTest, ThePaytableTellsWhatSetsAMachineApart) {
    EXPECT_THAT(notesOf("asia"), HasSubstr("2, 3, 4 or 5 scatters pay 2, 5, 20 or 500 times the total bet."));
    EXPECT_THAT(notesOf("asia"), testing::Not(HasSubstr("wild too")));
    EXPECT_THAT(notesOf("amazons"), HasSubstr("scatters are wild too"));
    EXPECT_THAT(notesOf("vizezede"), HasSubstr("scatters are wild too"));
    EXPECT_THAT(notesOf("circus"), HasSubstr("x1, x2 or x3"));
    EXPECT_THAT(notesOf("dr_spins"), HasSubstr("No wild stands in"));
    EXPECT_THAT(notesOf("black_dragon"), HasSubstr("1, 2 or 4 lives"));
}

}  // namespace
}  // namespace slots
