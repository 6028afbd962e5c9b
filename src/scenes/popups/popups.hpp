#pragma once

namespace slots {

struct App;

void registerPopups(App& app);

}  // namespace slots
