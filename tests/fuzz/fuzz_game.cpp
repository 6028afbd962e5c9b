/*
 * Sets up the headless app that the fuzz targets share and gives them the means to prepare an
 * input: clearing the device, saving an advanced player, and writing straight into the keychain.
 * The app is built once and kept between inputs, so what one input stores stays until forget() is
 * called.
 */
#include "fuzz_game.hpp"

#include <cstdio>
#include <cstdlib>

#include "content/build_constants.hpp"
#include "platform/disk_files.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/player/keychain_service.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/player/user_service.hpp"
#include "services/time/get_time_service.hpp"

namespace slots::fuzz {
namespace {

constexpr int VETERAN_LEVEL = 20;

std::filesystem::path dataFolder() {
    return platform::defaultResourceFolder() / "data";
}

}  // namespace

// The services are created in the order of their needs: the keychain takes the logger, the user
// service takes both, and the facade takes the user service. Log lines are dropped.
FuzzGame::FuzzGame()
    : device_({.device = "android", .ownResources = true}),
      edition_(loadEdition(dataFolder(), "tarvik")),
      appData_(loadApplicationData(dataFolder(), edition_)),
      stage_(device_.platform().renderer, device_.platform().calls, stage::Scaling::stretch),
      app_{device_.platform(), dataFolder(), edition_, edition_.constants, random_, stage_,
           stage_.scenes(),    shared_} {
    platform::Platform& platform = app_.platform;
    app_.loggingService.createOnce([](std::string_view /*line*/) {});
    app_.getTimeService.createOnce(app_);
    app_.keychainService.createOnce(platform.keychain, app_.constants, *app_.loggingService);
    app_.userService.createOnce(platform.files, *app_.keychainService, platform.clock, app_.edition,
                                app_.random, *app_.loggingService);
    app_.userFacadeService.createOnce(*app_.userService, app_.shared.appData, app_.shared.user);
}

// Scenes are closed here, while app_ still exists; as the last member it is destroyed before
// stage_.
FuzzGame::~FuzzGame() {
    stage_.closeScenes();
}

void FuzzGame::forget() {
    for (const platform::FolderEntry& entry : device_.files.list({})) {
        if (!entry.isFolder) device_.files.remove({.path = entry.name});
    }
    device_.keychain.entries.clear();
}

UserRecord FuzzGame::saveVeteran() {
    UserRecord user;
    user.balance = Credits{777777};
    user.totalSpins = user.luckySpin = 5555;
    // The level follows from the experience when the record is read; level 20 begins where 19 ends.
    user.level = VETERAN_LEVEL;
    // Index 0 belongs to level 1, so 20 - 2 = 18 is the entry of level 19.
    user.experience = appData_.levels.at(VETERAN_LEVEL - 2);
    user.lastBonusTime = 1;
    app_.userService->save(user);
    return user;
}

// A missing entry is created empty, so a target can assign to it. The reference does not outlive
// forget().
std::string& FuzzGame::keychainEntry(const std::string& key) {
    return device_.keychain.entries[{app_.constants.KEYCHAIN_SERVICE_ID, key}];
}

void FuzzGame::fail(std::string_view what, std::string_view input) {
    // The precision is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\nafter %zu bytes of input\n", static_cast<int>(what.size()), what.data(),
                 input.size());
    std::abort();
}

}  // namespace slots::fuzz
