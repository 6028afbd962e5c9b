/*
 * Logs in to the game network of the platform and sends the balance and experience to its
 * leaderboards. The answer ends in the shared `loggedIntoGameCenter` flag, which `submitScores`
 * checks before it sends anything. The two single submit methods do not look at the flag, so their
 * callers decide when to use them.
 */
#include "services/social/game_center_service.hpp"

#include "content/build_constants.hpp"
#include "platform/device.hpp"
#include "platform/game_network.hpp"
#include "platform/platform.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/shared_state.hpp"

namespace slots {

GameCenterService::GameCenterService(App& app) : app_(app), scope_(app.stage) {}

void GameCenterService::logIn() {
    const bool android = app_.platform.device.isAndroidOs();
    // The balance leaderboard alone decides whether to log in; a build with only the experience id
    // stays logged out.
    if (!app_.constants.LEADERBOARD_BALANCE_ID || (!android && !app_.platform.device.isIphoneOs())) return;
    const auto onInit = [this, android](bool succeeded) {
        app_.loggingService->logAppFlowStep("MAIN_onSystemEvent_GameCenterCallback");
        // On Android a successful init is followed by a separate login, whose answer counts.
        // Elsewhere, and after a failed init, the result of the init is the final answer.
        if (!android || !succeeded) return setLoggedIn(succeeded);
        app_.platform.gameNetwork.login(true, scope_.guard([this](bool loggedIn) { setLoggedIn(loggedIn); }));
    };
    app_.platform.gameNetwork.init(android ? "google" : "gamecenter", scope_.guard(onInit));
}

void GameCenterService::setLoggedIn(bool loggedIn) {
    app_.shared.loggedIntoGameCenter = loggedIn;
    app_.loggingService->print("MAIN: User is {} in Game Center!", loggedIn ? "LOGGED" : "NOT LOGGED");
}

void GameCenterService::submitScores() {
    if (!app_.shared.loggedIntoGameCenter) return;
    submitBalance(app_.shared.user.balance);
    submitExperience(app_.shared.user.experience);
}

void GameCenterService::submitBalance(Credits balance) {
    // A build without this id skips the submission.
    if (const auto& id = app_.constants.LEADERBOARD_BALANCE_ID)
        app_.platform.gameNetwork.setHighScore(*id, balance.value());
}

void GameCenterService::submitExperience(Credits experience) {
    if (const auto& id = app_.constants.LEADERBOARD_EXPERIENCE_ID)
        app_.platform.gameNetwork.setHighScore(*id, experience.value());
}

}  // namespace slots
