/*
 * Registers the same scene class under two scene names, once for each kind of wheel.
 */
#include "scenes/wheel/wheel_scenes.hpp"

#include "scenes/wheel/wheel_scene.hpp"
#include "stage/scene_manager.hpp"

namespace slots {

void registerWheelScenes(App& app) {
    app.scenes.add<WheelScene>(WHEEL_SCENE, app, WheelKind::classic);
    app.scenes.add<WheelScene>(VIDEO_WHEEL_SCENE, app, WheelKind::video);
}

}  // namespace slots
