#pragma once

#include <optional>

#include "stage/route.hpp"

namespace slots {

struct LobbyParams {
    std::optional<int> lobbyNumber{};  ///< by default the page that the player used last
    bool cameFromLobbyOnTheRight = false;
};

inline constexpr stage::Route<LobbyParams> LOBBY_SCENE{"scenes.lobby"};

}  // namespace slots
