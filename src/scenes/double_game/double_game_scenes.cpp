/*
 * Registers both double games with the scene manager under their scene constants, passing the app
 * on to each one.
 */
#include "scenes/double_game/double_game_scenes.hpp"

#include "scenes/double_game/classic_double_game.hpp"
#include "scenes/double_game/video_double_game.hpp"
#include "stage/scene_manager.hpp"

namespace slots {

void registerDoubleGameScenes(App& app) {
    app.scenes.add<ClassicDoubleGame>(CLASSIC_DOUBLE_GAME_SCENE, app);
    app.scenes.add<VideoDoubleGame>(VIDEO_DOUBLE_GAME_SCENE, app);
}

}  // namespace slots
