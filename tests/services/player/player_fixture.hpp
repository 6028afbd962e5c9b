#pragma once

#include "base/random.hpp"
#include "content/application_data.hpp"
#include "content/edition.hpp"
#include "platform/headless/headless_platform.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/player/keychain_service.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/player/user_service.hpp"

namespace slots {

/// The player's services as one launch of the app has them. A second one on the same device is a restart.
struct PlayerServices {
    explicit PlayerServices(platform::HeadlessPlatform& headless, std::string_view editionId = "tarvik",
                            const std::vector<std::string>& settings = {})
        : device(headless), edition(loadEdition(dataFolder, editionId, settings)) {}

    platform::HeadlessPlatform& device;
    std::filesystem::path dataFolder = platform::defaultResourceFolder() / "data";
    Edition edition;
    ApplicationData appData = loadApplicationData(dataFolder, edition);
    Random random{1};
    LoggingService log;
    UserRecord user;
    KeychainService keychain{device.keychain, edition.constants, log};
    UserService stores{device.files, keychain, device.clock, edition, random, log};
    UserFacadeService users{stores, appData, user};
};

}  // namespace slots
