/*
 * Holds the two scenes that stand between others. The start-up scene clears the old scenes,
 * completes the services and goes straight on to the machine of a single-machine edition or to a
 * lobby page. The loading scene shows a random picture for a moment, goes on to the destination it
 * was given, and removes the scenes as it is left.
 */
#include "scenes/startup/startup_scenes.hpp"

#include "base/random.hpp"
#include "content/edition.hpp"
#include "content/lobby_pages.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/loading.hpp"
#include "scenes/routes/lobby.hpp"
#include "scenes/routes/machine.hpp"
#include "scenes/routes/startup.hpp"
#include "scenes/startup/startup_order.hpp"
#include "services/packs/resource_pack_service.hpp"
#include "services/separate_machine_config.hpp"
#include "services/shared_state.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

/// Draws nothing. Entered at launch, and again to reload the app after an error.
class StartupScene : public GameScene<> {
public:
    explicit StartupScene(App& theApp) : GameScene(theApp, "STARTUP_SCREEN") {}

private:
    void createScene(const stage::NoParams& /*params*/) override { app.scenes.removeAll(); }

    void enterScene(const stage::NoParams& /*params*/) override {
        // Must come first: the lines below dereference `lobbyPages` and read the player that this
        // call refreshes.
        createMissingServices(app);

        // A reference into the shared record, so the fallback to page 1 changes the record as well
        // as this entry. A remembered page 7 becomes 1 if the lobby has no such page or its pack
        // is not on the device. `hasPage` is asked first, so the pack is looked up only for a page
        // that exists.
        int& page = app.shared.user.lastUsedLobbyNumber;
        if (!app.lobbyPages->hasPage(page) ||
            !app.resourcePackService->checkIfPackExistsOnDevice(lobbyPack(app, page))) {
            page = 1;
        }
        gotoScene(app.constants.SEPARATE_MACHINE ? machineDestination(getMachineConfig(app))
                                                 : LOBBY_SCENE.with({.lobbyNumber = page}));
    }
};

class LoadingScene : public GameScene<LoadingParams> {
public:
    explicit LoadingScene(App& theApp) : GameScene(theApp, "LOADING") {}

private:
    static constexpr Millis STAY_TIME = 50ms;

    void createScene(const LoadingParams& /*params*/) override {
        const std::string& prefix = app.edition.getPrefix(PrefixKind::LoadingScreens);
        // The highest number that may be drawn; each edition's pack needs sheets named `loading1`
        // up to it.
        const int pictures = prefix == "tarvik" || prefix == "zerevorare" ? 4 : 3;
        const stage::ImageSheet sheet = getJPGImageSheet(
            pack(PrefixKind::LoadingScreens), fmt::format("loading{}", app.random.between(1, pictures)));
        view->addImage(sheet.frame("back"), onScreen(0.5, 0.5), {fromArt(2424), CH});
    }

    void enterScene(const LoadingParams& params) override {
        print("LOADING: Enter scene, event = {{nextScene = {}}}", params.nextScene.name);
        print("LOADING: Going to scene {} with following options: {{effect = {}, time = {}}}",
              params.nextScene.name, app.constants.SCENE_TRANSITION_EFFECT,
              app.constants.SCENE_TRANSITION_TIME.count());
        // The destination is copied into the timer, because `params` is only a reference and the
        // timer fires after this call has returned.
        scope.after(STAY_TIME, [this, next = params.nextScene] {
            step("enterScene_timer1");
            gotoScene(next);
        });
    }

    void exitScene() override { app.scenes.removeAll(); }
};

}  // namespace

void registerStartupScenes(App& app) {
    app.scenes.add<StartupScene>(STARTUP_SCENE, app);
    app.scenes.add<LoadingScene>(LOADING_SCENE, app);
}

}  // namespace slots
