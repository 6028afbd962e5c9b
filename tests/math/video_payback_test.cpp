/*
 * Simulates the tuned video machines one after another and checks the return, hit rate and feature
 * rate of each, then their number and mean return. The data is found relative to the working
 * directory, so the test must start in the folder that holds it.
 */
#include <gmock/gmock.h>

#include "content/application_data.hpp"
#include "content/edition.hpp"
#include "content/machine_catalogue.hpp"
#include "math/video_player.hpp"

namespace slots::math {
namespace {

// Too short a run to prove 94 to 96 % (docs/payback.md does that), but it catches a slip in a machine's data.
TEST(VideoPayback, EveryTunedMachineIsNearItsTargets) {
    const ApplicationData appData = loadApplicationData("data", loadEdition("data", "ombrel"));
    const MachineCatalogue machines("data");
    double sum = 0;
    int tuned = 0;
    for (const MachineParams* machine : machines.all()) {
        if (!machine->isVideo() || machine->id == "dravel") continue;
        SCOPED_TRACE(machine->id);
        // The machine number as seed makes a failure repeatable and gives each machine its own
        // draws.
        const Statistics played = simulate(
            [&](Random& random) {
                return std::make_unique<VideoPlayer>(machine->spin, appData.lines, random);
            },
            {.spins = 100'000, .seed = static_cast<std::uint64_t>(machine->machineNum)});
        EXPECT_NEAR(played.payback, 95, 1 + 4 * played.error);
        EXPECT_GT(played.hitRate, 1.0 / 6);
        // A feature must come once in 60 to 250 spins, about 400 to 1667 times in this run. A
        // machine without features gives infinity and fails.
        EXPECT_THAT(1 / played.featureRate, testing::AllOf(testing::Gt(60), testing::Lt(250)));
        sum += played.payback;
        ++tuned;
    }
    // Catches machines that drop out of the loop unnoticed.
    EXPECT_EQ(tuned, 66);
    EXPECT_NEAR(sum / tuned, 95, 1);
}

}  // namespace
}  // namespace slots::math
