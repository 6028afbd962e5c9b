/*
 * Follows a sound recipe from its notation to the finished file. The notation test reads a score
 * against the project's own orchestra and compares the start and key of its notes. The fixture
 * builds a throwaway project with one machine in a temporary folder; its tests write recipe files
 * there and then ask for the units, which are worked out from what is on disk at that moment, so
 * files must be put before the call. Baked files are decoded with libsndfile, and lengths, peaks
 * and ends are measured on the samples.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include "bake/sound/audio.hpp"
#include "bake/sound/score.hpp"
#include "bake/sound/sound_units.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake::sound {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const fs::path PROJECT = SLOTS_SOURCE_FOLDER;

/// "<start in ms>:<key>" for each note of the first track.
std::string notesOf(std::string_view json) {
    const Orchestra orchestra = readOrchestra(JsonReader::fromFile(PROJECT / "art/sounds/orchestra.json"));
    const Score score = readScore(JsonReader::fromText(json, "score"), orchestra);
    // Whole milliseconds hide the rounding of the start times. A space follows each note, hence
    // the one at the end of the expected texts.
    std::ostringstream text;
    for (const Note& note : score.tracks.front().notes)
        text << std::lround(note.start * 1000) << ':' << note.key << ' ';
    return text.str();
}

TEST(Notation, PlacesNotesInTimeAndPitch) {
    // A step is 100 ms and c4 is key 60. `c4:2` fills 0 to 200 and the rest ends at 300, where the
    // two notes joined by `+` start together. `x0.5` halves the steps to 50 ms. `up2` comes after
    // a4 inside the repeat, so the first pass gives 69 at 400 and the second 71 at 450.
    EXPECT_EQ(notesOf(R"({"tracks": ["harp c4:2 . bb3+f#4 x0.5 ( a4 up2 )*2"]})"),
              "0:60 300:58 300:66 400:69 450:71 ");
    // Swing delays the second step of a pair by 0.3 of a step, from 100 to 130 ms, and leaves the
    // third at 200.
    EXPECT_EQ(notesOf(R"({"swing": 0.3, "tracks": ["kit kick snare kick"]})"), "0:36 130:38 200:36 ");
    // The pattern is played again in each bar of two steps. Over Am, degrees 1 and 3 give A (33)
    // and C (36). The comma splits the second bar, so degree 1 falls on C (36) and degree 3 on G7,
    // whose third is B (47).
    EXPECT_EQ(notesOf(R"({"bar": 2, "chords": "Am C,G7", "loop": true, "tracks": ["bass oct2 1 3"]})"),
              "0:33 100:36 200:36 300:47 ");
    // A tune that does not loop closes on its first beat.
    EXPECT_EQ(notesOf(R"({"bar": 2, "chords": "F", "tracks": ["harp X 8"]})"),
              "0:65 0:57 0:60 100:77 200:65 200:57 200:60 ");
}

/// A small project of one machine, to which each test adds its recipes.
class SoundBaking : public testing::Test {
protected:
    SoundBaking() {
        put("art/sounds/scores/a.json", R"({"beep": {"tracks": ["ping a4"]}})");
        // The moods give the same file different music, so that a theme's choice of mood can be
        // told from the unit.
        put("art/sounds/moods.json",
            R"({"lounge": {"music.aac": "beep"}, "folk": {"music.aac": "beep up2"}})");
        put("art/sounds/lobbies.json", R"([{"lobby.aac": "beep"}])");
        put("art/sounds/universal.json", "{}");
        put("art/sounds/packs.json", "{}");
        put("data/machines/fox.json", "{}");
        // The real orchestra is needed for instrument names such as `ping` and `harp` to be known.
        fs::copy(PROJECT / "art/sounds/orchestra.json", root() / "art/sounds");
    }

    const fs::path& root() const { return folder_.path(); }
    std::vector<Unit> units() const { return soundUnits({root() / "art", root() / "data"}); }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before anything reads it.
    void put(const fs::path& file, std::string_view text) const {
        fs::create_directories((root() / file).parent_path());
        std::ofstream(root() / file) << text;
    }

    /// Bakes `score` as `file`, and gives the file's bytes.
    std::string bake(const std::string& file, const std::string& score) const {
        // Both files are overwritten, so one recipe at a time is in the pack. The first unit has
        // to be that recipe, ahead of the machine's music, and it writes under its bare name into
        // the folder it is given.
        put("art/sounds/scores/b.json", R"({"it": )" + score + "}");
        put("art/sounds/packs.json", R"({"fox": {")" + file + R"(": "it"}})");
        units().front().write(root());
        return (std::ostringstream() << std::ifstream(root() / file, std::ios::binary).rdbuf()).str();
    }

    // Reads the file back as interleaved floats. The buffer holds CHANNELS samples for each frame,
    // so the file must have that many channels.
    Audio decode(const std::string& file) const {
        SF_INFO info{};
        SNDFILE* sound = sf_open((root() / file).c_str(), SFM_READ, &info);
        // Without a handle, `sf_strerror` gives the reason why the last open failed.
        if (!sound) throw std::runtime_error(sf_strerror(nullptr));
        Audio audio{std::vector<float>(static_cast<std::size_t>(info.frames) * CHANNELS)};
        // `sf_readf_float` counts frames, not samples; a file that decodes short of its header
        // fails here.
        EXPECT_EQ(sf_readf_float(sound, audio.samples.data(), info.frames), info.frames);
        sf_close(sound);
        return audio;
    }

private:
    platform::TemporaryFolder folder_;
};

TEST_F(SoundBaking, ErrorsNameTheFileAndTheKey) {
    struct Case {
        const char *file, *text, *problem;
    };
    // The recipes are called `bad`, so that the message can be checked for the key as well as the
    // file. `bad.aac` and `bad.ogg` collide because a recipe for `.aac` is baked as `.ogg`.
    const Case cases[] = {
        {"art/sounds/scores/b.json", R"({"bad": {"tracks": ["kazoo c4"]}})", "kazoo"},
        {"art/sounds/scores/b.json", R"({"bad": {"tracks": ["harp c4 h4"]}})", "h4"},
        {"art/sounds/scores/b.json", R"({"bad": {"tracks": ["harp c4:7 | c4"]}})", "bar line"},
        {"art/sounds/scores/b.json", R"({"bad": {"tracks": ["harp ( c4"]}})", "repeat"},
        {"art/sounds/scores/b.json", R"({"bad": {"chords": "C", "tracks": ["harp 1:3"]}})", "does not end"},
        {"art/sounds/scores/b.json", R"({"bad": {"chords": "Cx", "tracks": ["harp 1"]}})", "Cx"},
        {"art/sounds/packs.json", R"({"fox": {"bad.wav": "beep, boop"}})", "boop"},
        {"art/sounds/packs.json", R"({"fox": {"bad.wav": "beep loudly"}})", "loudly"},
        {"art/sounds/packs.json", R"({"fox": {"bad.mp3": "beep"}})", "file name"},
        {"art/sounds/packs.json", R"({"fox": {"bad.aac": "beep", "bad.ogg": "beep"}})", "already"},
        {"art/themes/fox.json", R"({"mood": "bad"})", "mood"}};
    for (const Case& each : cases) {
        put(each.file, each.text);
        EXPECT_THAT([&] { units(); }, ThrowsMessage<DataError>(AllOf(HasSubstr(each.file), HasSubstr("bad"),
                                                                     HasSubstr(each.problem))));
        // Clears the fault, or the next case could fail on this one's error instead of its own.
        put(each.file, "{}");
    }
}

// A key of `universal.json` may list several folders, here `a` and `b`. The version of a pack is
// part of its path, 3 for the fox and 1 for the lobbies, which have no entry. A lobby file with
// two pages gets a numbered folder for each page.
TEST_F(SoundBaking, FilesGoWhereTheGameLooks) {
    put("data/pack_versions.json", R"({"fox": 3})");
    put("data/lobbies/new_lobby.json", R"({"pages": [{}, {}]})");
    put("art/sounds/universal.json", R"({"a b": {"click.wav": "beep"}})");
    std::vector<std::string> files;
    for (const Unit& unit : units()) files.push_back(unit.folder / unit.name);
    EXPECT_THAT(files, ElementsAre("audio/a/click.wav", "audio/b/click.wav", "resource/fox/3/music.ogg",
                                   "resource/new_lobby_1/1/lobby.ogg", "resource/new_lobby_2/1/lobby.ogg"));
}

// An unused score leaves the fingerprint alone, while another mood changes it. The last edit
// touches only `beep`, which the folk mood plays through `beep up2`, so a change must carry
// through to what is derived from it.
TEST_F(SoundBaking, OnlyAnEditThatIsHeardChangesTheFingerprint) {
    const std::string first = units().front().fingerprint;
    put("art/sounds/scores/b.json", R"({"other": {"tracks": ["ping c4"]}})");
    EXPECT_EQ(units().front().fingerprint, first);
    put("art/themes/fox.json", R"({"mood": "folk"})");
    const std::string second = units().front().fingerprint;
    EXPECT_NE(second, first);
    put("art/sounds/scores/a.json", R"({"beep": {"tracks": ["ping b4"]}})");
    EXPECT_NE(units().front().fingerprint, second);
}

TEST_F(SoundBaking, AnEffectIsRepeatableAndNeitherClipsNorClicks) {
    const std::string tooLoud = R"({"loudness": 0, "tracks": ["marimba c5>g5:2 e5", "hit c6"]})";
    for (const std::string file : {"effect.wav", "effect.ogg"}) {
        const std::string first = bake(file, tooLoud);
        // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both files.
        EXPECT_TRUE(bake(file, tooLoud) == first) << file;
        const Audio audio = decode(file);
        // Asking for loudness 0 pushes the level to the limit: the peak must stay below -1 even
        // after lossy coding, but above -4, so the effect is not just turned down.
        EXPECT_LT(audio.peak(), amplitudeOf(-1)) << file;
        EXPECT_GT(audio.peak(), amplitudeOf(-4)) << file;
        EXPECT_NEAR(audio.samples.front(), 0, 0.03) << file;
        EXPECT_NEAR(audio.samples.back(), 0, 0.001) << file;
    }
}

// Four steps of rest and one of c3 make 500 ms. `gate500` holds the note far beyond its own step,
// so its sound has to be carried over the end to the start of the loop.
TEST_F(SoundBaking, ALoopHasItsExactLengthAndRingsOnAcrossTheSeam) {
    bake("loop.ogg", R"({"loop": true, "tracks": ["ping .:4 gate500 c3"]})");
    const Audio audio = decode("loop.ogg");
    ASSERT_EQ(audio.frames(), framesIn(0.5));
    // The first 20 ms. No note starts there, so what is heard can only be the tail of c3 from the
    // end of the loop.
    const Audio start{{audio.samples.begin(), audio.samples.begin() + SAMPLE_RATE / 50}};
    EXPECT_GT(start.peak(), audio.peak() / 4);
    // The last sample is followed by the first when the loop repeats; a jump between them would
    // click.
    EXPECT_NEAR(audio.samples.back(), audio.samples.front(), audio.peak() / 10);
}

// A faulty recipe throws and so fails the test; the check for emptiness catches a wrong folder,
// where nothing would be found to fault.
TEST(SoundRecipes, OfTheGameAreValid) {
    EXPECT_FALSE(soundUnits({PROJECT / "art", PROJECT / "data"}).empty());
}

}  // namespace
}  // namespace slots::bake::sound
