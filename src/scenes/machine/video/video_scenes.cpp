/*
 * Registers the video machine's scene and its two free-spins overlays under their routes, then the
 * book reveals; this has to happen before one of these routes is opened.
 */
#include "scenes/machine/video/video_scenes.hpp"

#include "scenes/machine/common/machine_scene.hpp"
#include "scenes/machine/features/book_reveals.hpp"
#include "scenes/machine/video/free_spins_end_overlay.hpp"
#include "scenes/machine/video/free_spins_start_overlay.hpp"
#include "scenes/machine/video/video_machine_view.hpp"

namespace slots {

void registerVideoMachineScenes(App& app) {
    app.scenes.add<MachineScene<VideoMachineView>>(VIDEO_MACHINE_SCENE, app);
    app.scenes.add<FreeSpinsStartOverlay>(FREE_SPINS_START_OVERLAY, app);
    app.scenes.add<FreeSpinsEndOverlay>(FREE_SPINS_END_OVERLAY, app);
    registerBookReveals(app);
}

}  // namespace slots
