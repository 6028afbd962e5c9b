/*
 * Defines the lobby scene and registers it together with the two download overlays. Creating the
 * scene clears the other scenes, picks a page, remembers its number if one was asked for and
 * builds the view, to which entering and leaving are then passed on.
 */
#include "scenes/lobby/lobby_scenes.hpp"

#include "content/lobby_pages.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/lobby/download_overlays.hpp"
#include "scenes/lobby/lobby_view.hpp"
#include "scenes/routes/lobby.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/shared_state.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

class LobbyScene : public GameScene<LobbyParams> {
public:
    explicit LobbyScene(App& theApp) : GameScene(theApp, "LOBBY") {}

private:
    void createScene(const LobbyParams& params) override {
        app.scenes.removeAll();
        // Without a number in the parameters, the page last used is opened again.
        LobbyConfig config = app.lobbyPages->page(params.lobbyNumber.value_or(user().lastUsedLobbyNumber));
        // The fresh record that this makes the shared one no longer knows where the wall stood.
        if (params.lobbyNumber)
            app.userFacadeService->update(
                [&](UserRecord& saved) { saved.lastUsedLobbyNumber = config.lobbyNumber; });
        print("LOBBY: Creating lobby scene, lobby number = {} pack version = {}", config.lobbyNumber,
              config.packVersion);
        // The configuration is moved into the view, so everything that reads it has to come before
        // this line.
        lobby_.emplace(*this, std::move(config), params.cameFromLobbyOnTheRight);
    }

    // There is no view after a creation that failed.
    void enterScene(const LobbyParams& /*params*/) override {
        if (lobby_) lobby_->enter();
    }
    void exitScene() override {
        if (lobby_) lobby_->exit();
    }

    std::optional<lobby::LobbyView> lobby_;
};

}  // namespace

void registerLobbyScenes(App& app) {
    app.scenes.add<LobbyScene>(LOBBY_SCENE, app);
    app.scenes.add<lobby::DownloadDialog>(DOWNLOAD_DIALOG_OVERLAY, app);
    app.scenes.add<lobby::DownloadProgress>(DOWNLOAD_PROGRESS_OVERLAY, app);
}

}  // namespace slots
