/*
 * Adds bonus scenes to the scene manager, each under a BonusGameRoute made from its machine and
 * scene names, either singly or as a game with its super bonus.
 */
#pragma once

#include "scenes/bonus_games/bonus_scene.hpp"
#include "stage/scene_manager.hpp"

namespace slots::bonus {

template <class Scene>
void addScene(App& app, std::string_view machine, std::string_view scene) {
    const std::string name = sceneName(machine, scene);
    app.scenes.add<Scene>(BonusGameRoute{name}, app);
}

template <class Game, class SuperBonus>
void addPair(App& app, std::string_view machine) {
    addScene<Game>(app, machine, "bonusGame1");
    addScene<SuperBonus>(app, machine, "bonusGame2");
}

}  // namespace slots::bonus
