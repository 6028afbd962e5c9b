/*
 * Puts the same tool panel into two places: a scene of its own, which also has a grid of buttons
 * for opening overlays, and an overlay whose callbacks come from its parameters. Registration ties
 * both, and the gate scene, to their routes.
 */
#include "scenes/admin/admin_scenes.hpp"

#include "scenes/admin/admin_overlays.hpp"
#include "scenes/admin/admin_panel.hpp"
#include "scenes/admin/pre_admin_scene.hpp"
#include "scenes/routes/loading.hpp"
#include "scenes/routes/lobby.hpp"
#include "stage/scene_manager.hpp"
#include "widgets/glass_pane.hpp"

namespace slots {
namespace {

class AdminScene : public GameScene<> {
public:
    explicit AdminScene(App& theApp) : GameScene(theApp, "ADMIN") {}

private:
    static constexpr int COLUMNS = 4;

    void createScene(const stage::NoParams& /*params*/) override {
        panel_.emplace(*this, nullptr, [this] {
            // Input goes off before the scene change, so further presses of the admin buttons do
            // nothing while it is under way.
            userActionEnabled = false;
            gotoScene(LOADING_SCENE, {LOBBY_SCENE.with({})});
        });
        int index = 0;
        // The closing callback looks up the glass pane only when it runs, so the list can be built
        // before the pane exists.
        for (const AdminOverlay& entry : adminOverlays([this] { glassPane_->onOverlayClose(); })) {
            const int row = index / COLUMNS;
            // The row is worked out before the index moves on. Entry 4 starts the second row, at x
            // = 20 and y = 201.
            const Box place = Box::at({20 + 111.0 * (index++ % COLUMNS), 172 + 29.0 * row}, {107, 25});
            addAdminButton(*this, entry.overlay.name, entry.label, place,
                           [this, overlay = entry.overlay] { glassPane_->openOverlay(overlay); });
        }
        // The pane is made after the panel and the buttons; it must exist before any of them can
        // be pressed, and input is still off until the enter event.
        glassPane_.emplace(*this, *view);
    }

    void enterScene(const stage::NoParams& /*params*/) override { userActionEnabled = true; }

    // Optional, because the panel needs the finished scene and is built in place, where its
    // handlers can keep pointing to it.
    std::optional<AdminPanel> panel_;
    std::optional<GlassPane> glassPane_;
};

class MachineAdminOverlay : public GameOverlay<MachineAdminParams> {
public:
    explicit MachineAdminOverlay(App& theApp) : GameOverlay(theApp, "MACHINE_ADMIN") {}

private:
    void createScene(const MachineAdminParams& params) override {
        panel_.emplace(*this, params.onUserChanged, params.onCloseFunction);
    }

    std::optional<AdminPanel> panel_;
};

}  // namespace

void registerAdminScenes(App& app) {
    app.scenes.add<PreAdminScene>(PRE_ADMIN_SCENE, app);
    app.scenes.add<AdminScene>(ADMIN_SCENE, app);
    app.scenes.add<MachineAdminOverlay>(MACHINE_ADMIN_OVERLAY, app);
}

}  // namespace slots
