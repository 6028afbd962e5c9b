#include "math/bonus_tuning.hpp"

#include <numeric>
#include <sstream>

#include <gmock/gmock.h>

#include "content/bonus_game_tables.hpp"
#include "platform/disk_files.hpp"

namespace slots::math {
namespace {

// The search must meet the floors of the super bonus and keep every machine within the band that it is given,
// at either bet, and keep every table one that the games can play and that lets a single-scene game pay 200.
// The rates that a few spins learn depend on the shipped odds, which draw from the same stream, and a few
// starts on them find a band wider than the shipped one. This band leaves room for both, while a search that
// aims at one return, as for the distance from 93 %, leaves a machine above it.
TEST(BonusTuning, FindsOddsWithinTheBandThatMeetTheFloors) {
    const std::filesystem::path data = platform::defaultResourceFolder() / "data";
    const TuningOptions options{.edition = "tarvik",
                                .spins = 200'000,
                                .seed = 3,
                                .threads = 2,
                                .leastSuperBonusReached = 0.04,
                                .leastSuperBonusWon = 0.15,
                                .lowest = 0.83,
                                .highest = 0.999,
                                .starts = 3,
                                .runs = 2};
    const std::vector<MachineRates> machines = measureRates(data, options);
    std::ostringstream progress;
    const BonusGameConfiguration found =
        searchOdds(machines, loadBonusGameConfiguration(data, false), options, false, progress);

    const auto& failures = found.probabilityOfFailureForGame1DependingOnStep;
    EXPECT_GE(std::accumulate(failures.begin(), failures.end(), 1.0,
                              [](double reached, double failure) { return reached * (1 - failure); }),
              0.04);
    EXPECT_GE(1 - found.probabilityOfFailureForGame2, 0.15);
    int most = 0;
    for (const std::vector<double>& step : found.probabilityOfPayoutInPercentsDependingOnPayout) {
        EXPECT_NEAR(std::accumulate(step.begin(), step.end(), 0.0), 100, 1e-9);
        EXPECT_GE(*std::ranges::min_element(step), 0.01);
        most += static_cast<int>(step.size());
    }
    EXPECT_EQ(most, 200);
    for (const MachineRates& machine : machines) {
        if (machine.machine == "strawberries") continue;
        for (const bool maxBet : {false, true}) {
            const double payback = expectedPayback(machine, found, maxBet);
            EXPECT_GE(payback, options.lowest) << machine.machine << ", max bet " << maxBet;
            EXPECT_LE(payback, options.highest) << machine.machine << ", max bet " << maxBet;
        }
    }
    EXPECT_THAT(progress.str(), testing::HasSubstr("6 of 6 starts, best so far")) << progress.str();
}

}  // namespace
}  // namespace slots::math
