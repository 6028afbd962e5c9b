/*
 * Damages what the game reads from outside, namely its files, keychain, server replies and disk,
 * and checks that it still runs and keeps the player's progress. Most tests launch a player with
 * easily recognised values, do the damage, restart and look for those values. The random
 * generators have fixed seeds, so a failing round can be repeated.
 */
#include <gmock/gmock.h>

#include "support/damage.hpp"
#include "tour/harness.hpp"

namespace slots::tour {
namespace {

// Also the number of replies that the time service test works through.
constexpr int ROUNDS = 150;

/// A player who has something in every store: high enough for the special offer, and no new player could
/// have drawn this lucky spin or made these spins.
Launch veteran() {
    return {.level = 20,
            .balance = Credits{777777},
            .save = [](UserRecord& user) { user.totalSpins = user.luckySpin = 5555; },
            .blankScenes = {"scenes.lobby"}};
}

/// Damage can leave a valid record with another value or two, but not with all of them changed.
bool isVeteran(const UserRecord& user) {
    return user.balance == 777777 || user.totalSpins == 5555 || user.luckySpin == 5555;
}

TEST(BadInput, NoDamageToTheFilesCostsThePlayerWhileTheKeychainIsWhole) {
    Random random(1);
    for (int round = 0; round < ROUNDS; ++round) {
        // A new game each round keeps the damage of one round out of the next.
        Harness game(veteran());
        game.wait(200ms);
        platform::Files& files = game.device().files;
        for (const platform::FolderEntry& entry : files.list({})) {
            const platform::FilePath file{.path = entry.name};
            // Folders are skipped, so only the files directly in the listed folder are damaged.
            if (!entry.isFolder) files.write(file, damaged(files.read(file).value(), random));
        }
        game.restart();
        game.wait(200ms);
        ASSERT_TRUE(isVeteran(game.user())) << "round " << round;
    }
}

TEST(BadInput, NoDamageToTheKeychainStopsTheGame) {
    Random random(2);
    for (int round = 0; round < ROUNDS; ++round) {
        Harness game(veteran());
        game.wait(200ms);
        for (auto& [key, text] : game.device().keychain.entries) text = damaged(text, random);
        // Even rounds also remove the files, so that nothing whole is left to restore from. Losing
        // the player is then allowed, and the round only asks that the game starts. In odd rounds
        // the files must bring the player back.
        const bool filesToo = round % 2 == 0;
        for (const platform::FolderEntry& entry : game.device().files.list({})) {
            if (filesToo && !entry.isFolder) game.device().files.remove({.path = entry.name});
        }
        game.restart();
        game.wait(200ms);
        ASSERT_TRUE(filesToo || isVeteran(game.user())) << "round " << round;
    }
}

TEST(BadInput, NoReplyOfTheTimeServiceStopsTheGame) {
    Random random(3);
    // The first two are the limits of a signed 64-bit integer; the next two lie beyond them.
    std::vector<std::string> replies{R"({"time": 9223372036854775807})",
                                     R"({"time": -9223372036854775808})",
                                     R"({"time": 1e300})",
                                     R"({"time": "99999999999999999999999"})",
                                     R"({"time": [1]})",
                                     R"({"time": 0})",
                                     "[]",
                                     "null"};
    while (replies.size() < ROUNDS) replies.push_back(damaged(R"({"time": "1798290000000"})", random));

    Launch launch = veteran();
    // The real lobby is needed here, not the blank one.
    launch.blankScenes.clear();
    Harness game(launch);
    // One game takes all the replies in turn, so each also meets the state that the one before it
    // left.
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        game.device().http.respond("currenttime", {.status = 200, .body = reply});
        game.resume();
        game.wait(1100ms);
    }
}

TEST(BadInput, AFullDiskGivesTheErrorAlertAndLeavesTheLastSaveWhole) {
    Harness game(veteran());
    game.enterMachine("kolobok");
    const UserRecord before = game.user();
    // Without this the harness would turn the expected error into a failure of the test.
    game.tolerateError("Cannot open file for writing!");
    // Set only now, so that launching the game and entering the machine are not disturbed.
    game.device().faults.failFrom(1);
    game.tap("spinBtn");
    EXPECT_EQ(game.waitForAlert().title, "It's a Bug!");
    // The restart makes the game load its record again, so the comparison is with what was stored
    // and not with what was in memory.
    game.restart();
    EXPECT_EQ(game.user(), before);
}

}  // namespace
}  // namespace slots::tour
