/*
 * Checks the lobbies built from the machine catalogue, one for each prefix: which machines their
 * pages hold, what a page overrides and where its arrows lead. The fixture loads the catalogue,
 * makes lobbies on request, and a helper gathers the machines of all pages in page order. The last
 * test joins the lobbies to the editions' levels and bets, so a change in either set of data can
 * break it.
 */
#include "content/lobby_pages.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/application_data.hpp"
#include "content/edition.hpp"
#include "content/machine_catalogue.hpp"
#include "platform/disk_files.hpp"

namespace slots {
namespace {

using testing::ElementsAre;

class LobbyPagesTest : public testing::Test {
protected:
    const MachineCatalogue machines{platform::defaultResourceFolder() / "data"};

    LobbyPages lobby(const std::string& prefix) const { return {machines, prefix, prefix}; }
};

// Pages are numbered from 1, so the loop includes `count()`.
std::vector<MachineParams> machinesOf(const LobbyPages& lobby) {
    std::vector<MachineParams> all;
    for (int page = 1; page <= lobby.count(); ++page) {
        std::ranges::copy(lobby.page(page).machinesConfig, std::back_inserter(all));
    }
    return all;
}

TEST_F(LobbyPagesTest, EveryLobbyHoldsItsMachinesOnce) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"", 78}, {"ombrel_", 67}, {"dusmane_", 66}, {"calvoro_", 18}};
    for (const auto& [prefix, count] : cases) {
        std::set<std::string> ids;
        for (const MachineParams& machine : machinesOf(lobby(prefix))) {
            // A machine on two pages fails here by name; the size below then shows whether one is
            // missing.
            EXPECT_TRUE(ids.insert(machine.id).second) << prefix << machine.id;
        }
        EXPECT_EQ(ids.size(), count) << prefix;
    }
}

TEST_F(LobbyPagesTest, TheClassicLobbyRunsInTheOrderOfTheNumbers) {
    const LobbyPages classic = lobby("");
    ASSERT_EQ(classic.count(), 13);
    int features = 0;
    for (int page = 1; page <= classic.count(); ++page) {
        // Six machines to a page: page 1 starts at number 1, page 2 at 7 and page 13 at 73, which
        // ends the lobby at 78.
        int number = 6 * page - 5;
        for (const MachineParams& machine : classic.page(page).machinesConfig) {
            EXPECT_EQ(machine.machineNum, number++);
            features += machine.video.feature != FeatureFamily::None ? 1 : 0;
        }
    }
    // The six Book, two Dragon, three Multiplier and one Boats machines of the catalogue.
    EXPECT_EQ(features, 12);
}

// Page 1 has a button style, jackpot animation and cashier of its own. Page 3 does not name them
// and falls back to style 1, a single jackpot frame and no cashier.
TEST_F(LobbyPagesTest, APageOverridesOnlyWhatItNames) {
    const LobbyPages classic = lobby("");
    const LobbyConfig first = classic.page(1);
    EXPECT_EQ(first.vkButtonStyle, 2);
    EXPECT_EQ(first.spriteSequences.jackpot.frames.size(), 15U);
    EXPECT_EQ(first.spriteSequences.cashier.value().frames.at(1), "cashier_off");

    const LobbyConfig third = classic.page(3);
    EXPECT_EQ(third.packName, "lobby_3");
    EXPECT_EQ(third.packVersion, 3);
    EXPECT_EQ(third.vkButtonStyle, 1);
    EXPECT_THAT(third.spriteSequences.jackpot.frames, ElementsAre("jackpot_00"));
    EXPECT_FALSE(third.spriteSequences.cashier);
    // The sixth machine of page 3 has number 18, the high roller whose bet the economy test
    // checks.
    EXPECT_EQ(third.machinesConfig.at(5).minBetSize, Credits(320000));
    EXPECT_EQ(lobby("dusmane_").packVersion(7), 2);
}

TEST_F(LobbyPagesTest, ArrowsLeadOnlyToPagesThatExist) {
    const LobbyPages classic = lobby("");
    EXPECT_FALSE(classic.page(1).leftLobby);
    EXPECT_EQ(classic.page(3).leftLobby, LobbyNeighbour{2});
    EXPECT_EQ(classic.page(3).rightLobby, LobbyNeighbour{4});
    EXPECT_FALSE(classic.page(13).rightLobby);
    // The arrow is there but its neighbour has no page number, unlike the missing arrow at the end
    // of the classic lobby.
    EXPECT_EQ(lobby("calvoro_").page(3).rightLobby, LobbyNeighbour{});
    EXPECT_THROW(classic.page(14), DataError);
}

TEST_F(LobbyPagesTest, TheVideoLobbyHoldsTheSingleMachinesWhereTheirEditionsLook) {
    const LobbyPages video = lobby("ombrel_");
    EXPECT_EQ(video.count(), 12);
    EXPECT_TRUE(std::ranges::all_of(machinesOf(video), &MachineParams::isVideo));
    const MachineParams dravel = video.page(1).machinesConfig.at(5);
    EXPECT_EQ(dravel.id, "dravel");
    // The minimum bet belongs to the lobby and not to the machine alone: the same machine asks for
    // 320000 in the classic lobby.
    EXPECT_EQ(dravel.minBetSize, Credits(5));
    EXPECT_EQ(video.page(2).machinesConfig.at(2).id, "ostrel_wynd");
}

TEST_F(LobbyPagesTest, EveryEditionUnlocksExactlyItsMachinesAndEachWithABetOnOffer) {
    for (const std::string_view id : EDITION_IDS) {
        SCOPED_TRACE(id);
        const Edition edition = loadEdition(machines.dataFolder(), id);
        // An edition of one machine has no lobby to compare with.
        if (edition.constants.SEPARATE_MACHINE) continue;
        const ApplicationData data = loadApplicationData(machines.dataFolder(), edition);
        const std::vector<MachineParams> shown = machinesOf(lobby(edition.constants.LOBBY_CONFIG_PREFIX));
        std::vector<int> numbers;
        for (const MachineParams& machine : shown) {
            const int level = data.levelNeededToUnlockMachine.at(machine.machineNum - 1);
            // A machine must not unlock before the player can place its minimum bet, so the
            // highest bet of the unlocking level has to reach it.
            EXPECT_GE(data.getBetsForLevel(level).back(), machine.minBetSize) << machine.id;
            numbers.push_back(machine.machineNum);
        }
        // The first machine shown must be open to a new player.
        EXPECT_THAT(data.getMachinesAvailableForLevel(1), testing::Contains(numbers.front()));
        // Levels count from 1, so the number of levels is also the last level. By then the
        // unlocked machines must be those of the lobby, with none extra and none missing; their
        // order does not matter.
        EXPECT_THAT(data.getMachinesAvailableForLevel(static_cast<int>(data.levels.size())),
                    testing::UnorderedElementsAreArray(numbers));
    }
}

}  // namespace
}  // namespace slots
