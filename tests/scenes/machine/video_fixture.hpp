#pragma once

#include "content/machine_catalogue.hpp"
#include "machine_fixture.hpp"
#include "scenes/routes/double_game.hpp"
#include "scenes/routes/jackpot.hpp"
#include "scenes/routes/not_enough_dialog.hpp"
#include "scenes/routes/paytable.hpp"
#include "scenes/routes/store.hpp"
#include "stage/sprite.hpp"
#include "tour/video_play.hpp"

namespace slots::tour::video_play {

/// A video machine whose neighbours, its free-spins overlays aside, only keep their parameters.
class VideoMachineTest : public MachineTest {
protected:
    static constexpr DoubleGameRoute DOUBLE_GAME{"scenes.ombrel.doubleGame"};

    /// Far from a new level. The bet is 1, so a spin of "asia" costs 20.
    static Launch player(Credits balance = 1000) {
        return {.edition = "ombrel",
                .level = 30,
                .balance = balance,
                .save = [](UserRecord& user) { user.settings.gotBonusForRateApp = true; },
                .blankScenes = {"scenes.lobby"}};
    }

    void open(const std::string& id = "asia", Launch how = player()) {
        launch(std::move(how));
        for (const std::string_view name : {DOUBLE_GAME.name, JACKPOT_OVERLAY.name, NOT_ENOUGH_DIALOG.name,
                                            STORE_OVERLAY.name, VIDEO_PAYTABLE_OVERLAY.name})
            replaceByStub(name);
        game().enterMachine(id);
        machine_ = &machineOf(game());
    }

    /// Opens "asia" with changed parameters.
    void openVariant(const std::function<void(MachineParams&)>& change) {
        launch(player());
        MachineParams params = game().app().machineCatalogue->get("asia");
        change(params);
        game().gotoScene(machineDestination(params));
        game().waitForScene(VIDEO_MACHINE_SCENE.name);
        machine_ = &machineOf(game());
    }

    VideoMachineView& machine() { return *machine_; }
    const stage::Sprite& cell(int row, int reel) { return *machine().reels.at(row, reel).sprite(); }

    /// How long it takes until `condition` holds, in milliseconds.
    double timeUntil(const std::function<bool()>& condition) {
        const Millis start = machine().scope.now();
        game().waitUntil(condition);
        return (machine().scope.now() - start).count();
    }

    /// Holds the spin button, and returns when the reels of that first auto spin stop.
    void startAutoSpin(const Matrix& grid) {
        force(game(), grid);
        game().hold("spinBtn", 600ms);
        waitForReels(game());
    }

private:
    VideoMachineView* machine_ = nullptr;
};

/// Two frames, in milliseconds.
inline constexpr double SLACK = 35;

}  // namespace slots::tour::video_play
