/*
 * Hands the same `App` to one registration function for each group of scenes; the constructor of
 * `Game` calls this once, after the first services exist and before it asks for the start-up
 * scene, whose route has to be known by then.
 */
#include "app/scene_registry.hpp"

#include "scenes/admin/admin_scenes.hpp"
#include "scenes/bonus_games/bonus_games.hpp"
#include "scenes/double_game/double_game_scenes.hpp"
#include "scenes/lobby/lobby_scenes.hpp"
#include "scenes/machine/classic/classic_scenes.hpp"
#include "scenes/machine/video/video_scenes.hpp"
#include "scenes/popups/popups.hpp"
#include "scenes/startup/startup_scenes.hpp"
#include "scenes/store/special_offers_overlay.hpp"
#include "scenes/wheel/wheel_scenes.hpp"

namespace slots {

void registerScenes(App& app) {
    registerStartupScenes(app);
    registerLobbyScenes(app);
    registerPopups(app);
    registerSpecialOffersOverlay(app);
    registerVideoMachineScenes(app);
    registerAdminScenes(app);
    registerDoubleGameScenes(app);
    registerWheelScenes(app);
    registerClassicMachineScene(app);
    registerBonusGames(app);
}

}  // namespace slots
