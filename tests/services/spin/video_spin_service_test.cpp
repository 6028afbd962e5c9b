/*
 * Checks what video machines add to a spin: free spin runs, bonus payouts and the conditions for
 * the lucky grid. Each service is opened for one catalogue machine and shares the fixture's
 * booking, so money and experience can be read back from the player's record. A test sets edition
 * constants before open().
 */
#include "services/spin/video_spin_service.hpp"

#include <gmock/gmock.h>

#include "content/machine_catalogue.hpp"
#include "rules/video/video_machines.hpp"
#include "services/spin/spin_fixture.hpp"

namespace slots {
namespace {

using video::scattered;

class VideoSpin : public SpinFixture {
protected:
    VideoSpinService open(std::string_view id) {
        return {machines.get(id), booking, appData, edition.constants, log, random};
    }

    MachineCatalogue machines{data};
};

// The refused request must leave the queued grid in place. The accepted one then plays it: 100 -
// 100 + 500 = 500.
TEST_F(VideoSpin, ARefusalLeavesTheMachineAsItWas) {
    VideoSpinService service = open("asia");
    booking.forcedGrids().push(scattered(12, 3));
    EXPECT_EQ(service.doSpin({.amountOfLines = 1, .betPerLine = 101}).message, "Insufficient funds!");
    EXPECT_EQ(service.freeSpinsLeft(), 0);
    EXPECT_EQ(service.doSpin({.amountOfLines = 1, .betPerLine = 100}).response.value().balance, 500);
}

TEST_F(VideoSpin, AFreeSpinBooksItsBonusAtTheStakeThatWonIt) {
    // Fixes the element that the book would otherwise choose, so the bonus below can be
    // calculated.
    edition.constants.VASTMIRE_ELEMENT = 6;
    VideoSpinService service = open("vastmire");
    booking.forcedGrids().push(scattered(10, 3));
    const VideoSpinResponse trigger = service.doSpin({.amountOfLines = 2, .betPerLine = 5}).response.value();
    EXPECT_TRUE(trigger.features.freeSpins.startsRun());
    EXPECT_EQ(trigger.features.book.value().chosenElement, 6);

    // An empty balance shows that the free spin costs nothing, and leaves the bonus as the whole
    // balance afterwards.
    users.update([](UserRecord& user) { user.balance = 0; });
    booking.forcedGrids().push(video::onLineOne({1, 6, 3, 6, 5}));
    // The 3 lines at 900 must be ignored in favour of the 2 x 5 that won the run. Experience shows
    // it: 10 for the trigger and 10 for the free spin make 20.
    const VideoSpinResponse free =
        service.doSpin({.amountOfLines = 3, .betPerLine = 900, .freeSpin = true}).response.value();
    EXPECT_EQ(free.payout.totalPayout, 0);
    EXPECT_EQ(free.payout.bonusPayout, 50);
    EXPECT_EQ(users.getUser().balance, 50);
    EXPECT_EQ(free.experience, 20);
}

TEST_F(VideoSpin, TheLuckyGridComesOnlyOnMachinesThatQualifyAndHaveItsSymbols) {
    struct Case {
        std::string edition, machine;
        int highestSymbol;
        bool lucky;
    };
    // The two vastmire rows differ only in the highest symbol of the grid, so there the missing
    // symbol alone decides.
    for (const Case& expected : std::vector<Case>{{"ombrel", "zuze_revedid", 13, true},
                                                  {"ombrel", "zevaz_izori", 13, false},
                                                  {"ostrelle", "ostrel_wynd", 10, true},
                                                  {"calvoro", "vastmire", 10, true},
                                                  {"calvoro", "vastmire", 13, false},
                                                  {"calvoro", "asia", 13, false}}) {
        SCOPED_TRACE(expected.edition + " " + expected.machine);
        edition.constants.ACTIVE_PROJECT = expected.edition;
        appData.luckySpinMatrix = scattered(expected.highestSymbol, 1);
        // Makes the very next spin the lucky one, however many spins the earlier cases have
        // booked.
        users.update([](UserRecord& user) { user.luckySpin = user.totalSpins + 1; });
        const VideoSpinResponse response = open(expected.machine).doSpin({.betPerLine = 1}).response.value();
        EXPECT_EQ(response.luckySpin, expected.lucky);
        EXPECT_EQ(response.slotmachineState == appData.luckySpinMatrix, expected.lucky);
    }
}

}  // namespace
}  // namespace slots
