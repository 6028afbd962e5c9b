#pragma once

namespace slots {

struct App;

/// The developers' tools and the gate in front of them.
void registerAdminScenes(App& app);

}  // namespace slots
