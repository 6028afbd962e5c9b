// Writes a few inputs for each fuzz target, as the game itself writes its files: fuzz_seeds FOLDER makes
// FOLDER/<target>/<name> for each.

#include <cstdio>
#include <fstream>

#include "bake/core/archives.hpp"
#include "content/build_constants.hpp"
#include "fuzz_game.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "services/app.hpp"
#include "services/player/keychain_service.hpp"
#include "services/player/user_service.hpp"
#include "services/social/facebook_friends_service.hpp"
#include "services/store/special_offer_service.hpp"

namespace slots::fuzz {
namespace {

namespace fs = std::filesystem;

// Binary mode and an explicit size keep null bytes and line ends as they are; some seeds begin
// with a null byte.
void put(const fs::path& folder, const std::string& name, std::string_view content) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
}

// If the game has not written the document, value() throws and no empty seed is made in its place.
std::string document(FuzzGame& game, const std::string& name) {
    return game.device().files.read({.path = name}).value();
}

void userSeeds(FuzzGame& game, const fs::path& out) {
    game.forget();
    // Called for its effect: with nothing stored, it makes and saves the new player's record that
    // the next line reads.
    game.app().userService->get();
    put(out / "user_record", "new", document(game, "analytics"));
    game.forget();
    game.saveVeteran();
    put(out / "user_record", "veteran", document(game, "analytics"));
    // The target takes the first byte as its choice: an even one keeps the rest as the keychain's
    // text, an odd one turns the rest into a list of numbers.
    put(out / "keychain_mirror", "text", std::string(1, '\0') + game.keychainEntry("data"));
    put(out / "keychain_mirror", "numbers", std::string(1, '\1') + document(game, "analytics"));
}

void friendSeeds(FuzzGame& game, const fs::path& out) {
    game.forget();
    FacebookFriendsService(game.app()).saveInvitedFriends({{"1001", true}, {"1002", false}});
    const std::string list = document(game, "fbbb");
    // Bit 0 of the first byte chooses the keychain and bit 1 spoils the digest, so 2 means the
    // file with a digest that does not fit. The target computes the digest itself, so the seed
    // carries just the list.
    put(out / "invited_friends", "file", std::string(1, '\0') + list);
    put(out / "invited_friends", "keychain", std::string(1, '\1') + list);
    put(out / "invited_friends", "stale", std::string(1, '\2') + list);
}

void offerSeeds(FuzzGame& game, const fs::path& out) {
    game.forget();
    game.saveVeteran();
    // The returned seconds are not needed; the call leaves the "sos" document behind. The time
    // equals the start of the offer that the fuzz target puts in the keychain.
    SpecialOfferService(game.app()).getOfferTiming(1'800'000'000'000);
    put(out / "special_offer", "running", document(game, "sos"));
}

// The three replies give the same moment as an integer, a string and a number with an exponent:
// 1.79829e12 is 1798290000000.
void timeSeeds(const fs::path& out) {
    put(out / "time_reply", "number", R"({"time": 1798290000000})");
    put(out / "time_reply", "text", R"({"time": "1798290000000"})");
    put(out / "time_reply", "fraction", R"({"time": 1.79829e12})");
}

void packSeeds(const fs::path& out) {
    const platform::TemporaryFolder folder;
    const fs::path pack = folder.path() / "sample" / "1";
    put(pack, "reel.wav", "RIFF");
    put(pack, "sheet@2x.png", std::string(64, 'p'));
    put(pack, "sheet@2x.json", R"({"frames": []})");
    // The scale of 2 matches the @2x in the sheet names and in the archive's name, while sample
    // and 1 come from the folders above. The archive must be read before the temporary folder goes
    // at the end of the function.
    bake::writeArchive(pack, 2, folder.path());
    std::ifstream archive(folder.path() / "resource_packs" / "sample_1@2x.zip", std::ios::binary);
    put(out / "pack_archive", "sample", std::string(std::istreambuf_iterator<char>(archive), {}));
}

}  // namespace
}  // namespace slots::fuzz

int main(int argc, char** argv) {
    using namespace slots::fuzz;
    if (argc != 2) {
        std::fputs("Usage: fuzz_seeds FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // One game serves three of the seed makers, because each of them starts with forget().
    FuzzGame game;
    userSeeds(game, out);
    friendSeeds(game, out);
    offerSeeds(game, out);
    timeSeeds(out);
    packSeeds(out);
    return 0;
}
