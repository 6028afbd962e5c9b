#include "app/scene_registry.hpp"

#include "scenes/admin/admin_scenes.hpp"
#include "scenes/startup/startup_scenes.hpp"

namespace slots {

void registerScenes(App& app) {
    registerStartupScenes(app);
    registerAdminScenes(app);
}

}  // namespace slots
