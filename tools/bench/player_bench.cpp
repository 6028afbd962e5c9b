#include <benchmark/benchmark.h>

#include "services/player/player_fixture.hpp"
#include "services/player/purchase_log_service.hpp"

namespace slots {
namespace {

/// A player with a full purchase log, at the level that the benchmark's argument gives. The files are flushed
/// to a real disk; the keychain is in memory.
struct Veteran {
    explicit Veteran(const benchmark::State& state) {
        const PurchaseLogService purchases(users, device.clock);
        users.update([&](UserRecord& user) {
            if (state.range(0) > 1) user.experience = app.appData.levels.at(state.range(0) - 2);
            for (int count = 0; count < 25; ++count) purchases.logPurchase(user, "creditsPack1");
        });
    }

    platform::HeadlessPlatform device;
    PlayerServices app{device};
    platform::TemporaryFolder folder;
    platform::DiskFiles files{folder.path(), platform::defaultResourceFolder()};
    UserService stores{files, app.keychain, device.clock, app.edition, app.random, app.log};
    UserFacadeService users{stores, app.appData, app.user};
};

void getUser(benchmark::State& state) {
    Veteran player(state);
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(player.users.getUser());
}
BENCHMARK(getUser)->ArgName("level")->Arg(1)->Arg(3000)->Unit(benchmark::kMillisecond);

void saveUser(benchmark::State& state) {
    Veteran player(state);
    for ([[maybe_unused]] auto round : state) player.users.saveUser(player.app.user);
}
BENCHMARK(saveUser)->ArgName("level")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace slots
