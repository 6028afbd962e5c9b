#pragma once

namespace slots {

struct App;

/// The lobby and the two overlays of its pack downloads.
void registerLobbyScenes(App& app);

}  // namespace slots
