/*
 * Checks the classic spin from the request to the saved record: refusals, charges, boosts, levels,
 * scatters and the lucky spin. Where the outcome matters, a grid is queued in the shared
 * SpinBooking and the next doSpin() plays it. The expected figures follow from the economy in the
 * fixture and its starting balance of 100.
 */
#include "services/spin/spin_service.hpp"

#include <gmock/gmock.h>

#include "services/spin/spin_fixture.hpp"

namespace slots {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Matrix NO_WIN({4, 5, 6, 7, 8}, {5, 6, 7, 8, 9}, {6, 7, 8, 9, 4});
/// 10 on the first line and 5 on the second.
constexpr Matrix FIFTEEN({7, 7, 7, 4, 5}, {9, 9, 9, 9, 9}, {4, 5, 6, 7, 8});

class ClassicSpin : public SpinFixture {
protected:
    ClassicSpin() { appData.luckySpinMatrix = FIFTEEN; }

    // For spins that must be accepted: a refusal carries no response, and value() then throws.
    SpinResponse spin(const Matrix& grid, const SpinRequest& request) {
        booking.forcedGrids().push(grid);
        return service.doSpin(request).response.value();
    }

    SpinService service{booking, appData, loadClassicTables(data), false, random};
};

// Each correction uncovers the next check: 2 x 51 = 102 exceeds the balance, 2 x 50 just fits, and
// the charm is looked at before the boost.
TEST_F(ClassicSpin, ARefusalNamesWhatIsMissingFirstAndChangesNothing) {
    const UserRecord before = users.getUser();
    SpinRequest request{
        .amountOfLines = 2, .betPerLine = 51, .boostType = Boost::Type10, .charmType = Charm::Type0};
    EXPECT_EQ(service.doSpin(request).message, "Insufficient funds!");
    EXPECT_THAT(log.getCurrentLogBuffer(), HasSubstr("User balance = 100 is less than total bet = 102!"));
    request.betPerLine = 50;
    EXPECT_EQ(service.doSpin(request).message, "No charms of type0 left!");
    request.charmType.reset();
    EXPECT_EQ(service.doSpin(request).message, "No boosts of type10 left!");
    EXPECT_EQ(users.getUser(), before);

    request.boostType.reset();
    EXPECT_EQ(spin(NO_WIN, request).balance, 0);
}

TEST_F(ClassicSpin, APaidSpinIsChargedBoostedAndSavedButAFreeOneCostsNothing) {
    users.update([](UserRecord& user) { user.boosts[Boost::Type5] = user.charms[Charm::Type0] = 1; });
    SpinRequest request{
        .amountOfLines = 2, .betPerLine = 20, .boostType = Boost::Type5, .charmType = Charm::Type0};
    // The win is (10 + 5) x 20 x 5 for the boost = 1500, and the balance 100 - 40 + 1500 = 1560. A
    // single line reports its value before bet and boost.
    const SpinResponse paid = spin(FIFTEEN, request);
    EXPECT_EQ(paid.payout.totalPayout, 1500);
    EXPECT_EQ(paid.payout.payouts.front().payout, 10);
    EXPECT_EQ(paid.balance, 1560);
    EXPECT_EQ(shown.balance, 100) << "the screen must not give the win away before the reels stop";

    // The first spin used up the boost and the charm, yet the free one is neither refused nor left
    // unboosted: 1560 + 1500 = 3060. Both spins add their stake of 40 to the experience.
    request.freeSpin = true;
    spin(FIFTEEN, request);
    const UserRecord saved = users.getUser();
    EXPECT_EQ(saved.balance, 3060);
    EXPECT_EQ(saved.experience, 80);
    EXPECT_EQ(saved.totalSpins, 2);
    EXPECT_EQ(saved.boosts, Boosts{});
    EXPECT_EQ(saved.charms, Charms{});
}

TEST_F(ClassicSpin, AJumpOverLevelsPaysOneBonusAndItsStatusPointsOnce) {
    // 2 x 1600 = 3200 experience leads straight to level 4. Only that level's bonus of 33 is paid,
    // and the 7 points come once although levels 3 and 4 each open a machine.
    const SpinResponse jump = spin(NO_WIN, {.amountOfLines = 2, .betPerLine = 1600, .freeSpin = true});
    EXPECT_EQ(jump.level, 4);
    EXPECT_EQ(jump.balance, 133);
    EXPECT_EQ(jump.statusPoints, 7);
    EXPECT_EQ(jump.status, Status::Silver);
    EXPECT_THAT(jump.newLevel.value(),
                testing::FieldsAre(33, 3, 2, 50, ElementsAre(1), ElementsAre(1, 2, 3)));
}

TEST_F(ClassicSpin, TheMaxBetIsThatOfTheLevelBeforeTheSpin) {
    users.update([](UserRecord& user) { user.experience = 990; });
    const SpinResponse levelUp = spin(NO_WIN, {.betPerLine = 20});
    EXPECT_TRUE(levelUp.spinWasMadeUsingMaxBet);
    EXPECT_EQ(levelUp.level, 2);
    EXPECT_EQ(levelUp.statusPoints, 0) << "level 2 opens no machine";

    const SpinResponse next = spin(NO_WIN, {.betPerLine = 20});
    EXPECT_FALSE(next.spinWasMadeUsingMaxBet);
    EXPECT_FALSE(next.newLevel);
}

TEST_F(ClassicSpin, ScattersWinFreeSpins) {
    // The grid is kept between turns, so each turn adds one scatter to those already there.
    Matrix grid = NO_WIN;
    std::vector<int> won;
    for (int reel = 1; reel <= REELS; ++reel) {
        grid.setElement(classic::SCATTER_SYMBOL, 3, reel);
        won.push_back(spin(grid, {.betPerLine = 1}).freeSpinsAmount);
    }
    EXPECT_THAT(won, ElementsAre(0, 0, 7, 10, 15));
}

TEST_F(ClassicSpin, TheLuckySpinComesOnce) {
    users.update([](UserRecord& user) { user.luckySpin = 2; });
    for (int number = 1; number <= 3; ++number) {
        const SpinResponse response = service.doSpin({.betPerLine = 1}).response.value();
        EXPECT_EQ(response.luckySpin, number == 2);
        EXPECT_EQ(response.slotmachineState == FIFTEEN, number == 2);
    }
}

TEST_F(ClassicSpin, ASpinThatFailsWhileItIsDecidedIsNotBooked) {
    const UserRecord before = users.getUser();
    // The economy has three lines, so asking for a fourth throws after the request has passed the
    // balance check.
    EXPECT_THROW(service.doSpin({.amountOfLines = 4, .betPerLine = 1}), std::out_of_range);
    EXPECT_EQ(users.getUser(), before);
}

}  // namespace
}  // namespace slots
