#pragma once

#include <memory>

#include "scenes/game_scene.hpp"
#include "scenes/routes/machine.hpp"
#include "stage/scene_manager.hpp"

namespace slots {

/// The scene around a `MachineView` of the class `Machine`. It survives side trips, and ends on the way to
/// the lobby.
template <class Machine>
class MachineScene : public GameScene<MachineEntry> {
public:
    explicit MachineScene(App& theApp) : GameScene(theApp, "MACHINE") {}

    Machine& machine() { return *machine_; }

private:
    void createScene(const MachineEntry& entry) override {
        print("MACHINE: Creating scene");
        app.scenes.removeAll();
        machine_ = std::make_unique<Machine>(*this, entry.machine);
    }

    void enterScene(const MachineEntry& entry) override {
        print("MACHINE: Entering scene...");
        app.scenes.removeAll();
        if (machine_) machine_->enterScene(entry);
    }

    void exitScene() override {
        print("MACHINE: Exiting scene...");
        if (machine_) machine_->exitScene();
    }

    void destroyScene() override {
        print("MACHINE: Destroying scene...");
        lifetime.cancelAll();
        view->dropListeners();
        machine_.reset();
    }

    std::unique_ptr<Machine> machine_;  // null when its creation failed
};

}  // namespace slots
