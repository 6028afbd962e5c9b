#pragma once

#include "stage/route.hpp"

namespace slots {

/// `gotoScene(LOADING_SCENE, {LOBBY_SCENE.with({.lobbyNumber = 2})})`
struct LoadingParams {
    stage::Destination nextScene;
};

/// Stands between heavy scenes: the one left behind is destroyed before the next is created.
inline constexpr stage::Route<LoadingParams> LOADING_SCENE{"scenes.loading"};

}  // namespace slots
