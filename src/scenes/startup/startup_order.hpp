#pragma once

namespace slots {

struct App;

/// Creates, in their fixed order, the app-wide services that do not exist yet, and reads the player afresh.
void createMissingServices(App& app);

}  // namespace slots
