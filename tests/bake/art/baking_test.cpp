/*
 * Checks the oven and the archives: what is baked again after a change, what a failure leaves
 * behind, how mistakes are reported and what goes into a pack's zip file. Most tests write a small
 * recipe, bake it one or more times and look at the report or the files below out. The count of
 * baked units is the main evidence, since a unit whose inputs and output are unchanged is skipped.
 * One test hands units straight to the oven to make one of them fail on purpose.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include "bake/art/bakery.hpp"
#include "bake/core/archives.hpp"

namespace slots::bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The first pack reads no data file, while the second prints the prize from facts. A change of the
// prize must therefore reach one unit of the two.
constexpr const char* TWO_PACKS = R"j({"packs": [
    {"pack": "first", "sheets": {"a": {"go/(on).png": {"art": [280, 160], "use": "button", "text": "GO", "pressed": "off"}}}},
    {"pack": "second", "sheets": {"b.jpg": {"back": {"size": [90, 40], "text": "{data('facts').prize}"}}}}]})j";

using Baking = Bakery;

TEST_F(Baking, RebakesOnlyWhatAChangeReaches) {
    write("art/recipes/r.json", TWO_PACKS);
    write("data/facts.json", R"({"prize": 500, "unused": 1})");
    EXPECT_EQ(bake().baked, 2);
    EXPECT_EQ(bake().baked, 0);

    write("data/facts.json", R"({"prize": 500, "unused": 2})");
    // The file has changed, but not the value the recipe reads, so nothing is baked.
    EXPECT_EQ(bake().baked, 0);

    // A copy made of hard links must keep its old bytes.
    const fs::path image = out / "resource/second/2/b@2x.jpg";
    fs::create_hard_link(image, root / "copy");
    // The image has to be replaced by a new file. Writing into the old one would change the linked
    // copy too, as both names share the same bytes on disk.
    write("data/facts.json", R"({"prize": 750})");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_NE(readFile(image), readFile(root / "copy"));

    // The inputs are unchanged here; the missing output alone makes the unit stale.
    fs::remove(image);
    EXPECT_EQ(bake().baked, 1);

    // This overwrites r.json, so neither of the two packs is in a recipe any longer and the
    // clean-up at the end of the bake must remove their files.
    writeFrames(R"("f": {"size": 4, "shape": "rect"})");
    bake();
    EXPECT_THAT(filesIn(out / "resource/second"), IsEmpty());
}

TEST_F(Baking, GivesTheSameBytesOnAnyNumberOfThreads) {
    write("art/recipes/r.json", TWO_PACKS);
    write("data/facts.json", R"({"prize": 500})");
    const auto bytesWith = [&](int jobs) {
        // Without an empty folder the second bake would find everything up to date, and the test
        // would compare the first result with itself.
        fs::remove_all(out);
        EXPECT_THAT(bake({2}, jobs).errors, IsEmpty());
        std::string bytes;
        for (const fs::path& file : filesIn(out)) bytes += *readFile(file);
        return fingerprintOf(bytes);
    };
    EXPECT_EQ(bytesWith(1), bytesWith(3));
}

TEST_F(Baking, AUnitThatFailsHalfWayLeavesNothingAndStopsNoOther) {
    const auto writeOne = [](const fs::path& to) { writeFile(to / "one.png", "1"); };
    // The file is written before the throw, so there is something half finished for the oven to
    // clear away.
    const auto breakOff = [&](const fs::path& to) {
        writeOne(to);
        throw std::runtime_error("disk full");
    };
    const Oven::Report report =
        Oven(out).bake({{"bad", "u", "x", breakOff}, {"good", "u", "x", writeOne}}, 1);
    EXPECT_THAT(report.errors, ElementsAre("disk full"));
    EXPECT_THAT(filesIn(out / "bad"), IsEmpty());
    // The good unit is skipped because it was finished the first time. The failed one was not
    // recorded as done, so it is baked although its description is the same.
    EXPECT_EQ(Oven(out).bake({{"bad", "u", "x", writeOne}, {"good", "u", "x", writeOne}}, 1).baked, 1);
}

TEST_F(Baking, AMistakeIsNamedWithItsFileAndFrame) {
    // Each pair holds a faulty part of a layer and the word the message must contain. The faults
    // cover unknown names, misspelled keys, a malformed colour and a broken path.
    const std::pair<std::string, std::string> cases[] = {{R"("picture": "no-such-beast")", "no-such-beast"},
                                                         {R"("text": "A", "font": "comic")", "comic"},
                                                         {R"("shape": "rect", "colour": "red")", "colour"},
                                                         {R"("shape": "rect", "fill": "#12")", "#12"},
                                                         {R"("use": "nothing")", "nothing"},
                                                         {R"("use": "button", "txet": "A")", "txet"},
                                                         {R"("text": "{missing}")", "missing"},
                                                         {R"("picture": "fox", "motion": "jig")", "jig"},
                                                         {R"("path": "M0 0L5")", "bad path"},
                                                         {R"("painter": "nobody")", "nobody"}};
    for (const auto& [layer, culprit] : cases) {
        writeFrames(R"("wonky": {"size": 20, )" + layer + "}");
        EXPECT_THAT(bake().errors, ElementsAre(AllOf(HasSubstr("art/recipes/r.json"), HasSubstr("wonky"),
                                                     HasSubstr(culprit))));
    }
    // The radius differs between the two frames, so they are two different pictures, each 1500 by
    // 1500, and together too large for a sheet.
    writeFrames(R"("huge{i}": {"frames": 2, "size": 1500, "shape": "rect", "radius": "{i}"})");
    EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("do not fit")));
}

TEST_F(Baking, FilesShareASheetButNotAFrameUnlessOneOverrides) {
    writeFrames(R"("f": {"size": 4, "shape": "rect"})");
    write("art/recipes/a.json", R"({"pack": "p", "sheets": {"s": {"f": {"size": 9, "shape": "rect"}}}})");
    // The clash is reported with both files, so it can be settled in either.
    EXPECT_THAT(bake().errors, ElementsAre(AllOf(HasSubstr("a.json"), HasSubstr("r.json"))));

    write("art/recipes/a.json",
          R"({"pack": "p", "sheets": {"s": {"f": {"size": 9, "shape": "rect", "override": true}}}})");
    EXPECT_THAT(bake().errors, IsEmpty());
    // The overriding frame wins with its width of 9, although its file name sorts before r.json.
    // The unmarked frame of size 4 is dropped without an error.
    EXPECT_EQ(
        JsonReader::fromFile(out / "resource/p/1/s.json")["sheet"]["frames"].items().at(0).get<int>("width"),
        9);
}

TEST_F(Baking, AnArchiveHoldsOneDensityAndTheSoundsButNoDescriptor) {
    writeFrames(R"("f": {"size": 4, "shape": "rect"})");
    // Three densities lie side by side in the pack's folder, so each archive has to pick its own
    // image and leave the other two out.
    bake({1, 2, 4});
    write("out/resource/p/1/win.ogg", "sound");
    const auto entriesOf = [&](int density, const std::string& name) {
        writeArchive(out / "resource/p/1", density, root / "site");
        // zip_discard closes the archive without writing anything, which is enough for reading,
        // and the pointer does it on each way out.
        const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
            zip_open((root / "site/resource_packs" / name).c_str(), ZIP_RDONLY, nullptr), zip_discard);
        std::vector<std::string> entries;
        for (int index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
            // The name belongs to the archive, so it is copied into a string before the archive
            // closes.
            entries.emplace_back(zip_get_name(archive.get(), index, 0));
        }
        return entries;
    };
    // Density 1 has no number in its names: the archive ends in a bare @ and the image is plain
    // s.png.
    EXPECT_THAT(entriesOf(1, "p_1@.zip"), ElementsAre("s.png", "win.ogg"));
    EXPECT_THAT(entriesOf(4, "p_1@4x.zip"), ElementsAre("s@4x.png", "win.ogg"));
}

}  // namespace
}  // namespace slots::bake
