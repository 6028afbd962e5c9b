/*
 * Launches a classic machine in a known state and cuts it off from its neighbours, so that a test
 * can look at the parameters handed to them and answer in their place. open() must come first,
 * since it sets the machine pointer and the two routes that depend on the machine. comeBack() then
 * plays the part of a bonus or double game that returns with a result.
 */
#pragma once

#include "content/application_data.hpp"
#include "content/machine_catalogue.hpp"
#include "machine_fixture.hpp"
#include "scenes/routes/bonus_game.hpp"
#include "scenes/routes/bonus_result.hpp"
#include "scenes/routes/double_game.hpp"
#include "scenes/routes/jackpot.hpp"
#include "scenes/routes/not_enough_dialog.hpp"
#include "scenes/routes/paytable.hpp"
#include "scenes/routes/settings.hpp"
#include "scenes/routes/store.hpp"
#include "scenes/routes/vip_room.hpp"
#include "tour/classic_play.hpp"

namespace slots::tour::classic_play {

/// A classic machine whose neighbours are empty scenes that only keep their parameters.
class ClassicMachineTest : public MachineTest {
protected:
    /// At level 30 the player has 25 lines, and the next level is far away.
    void open(const std::string& id = "kolobok", Credits balance = 1000,
              const std::function<void(UserRecord&)>& change = {}) {
        launch(Launch{.level = 30, .balance = balance, .save = change, .blankScenes = {"scenes.lobby"}});
        const MachineParams& params = game().app().machineCatalogue->get(id);
        // These two routes differ from machine to machine, so they are read from the catalogue
        // before the stubs are set up.
        bonusScene = {params.classic.bonusGameScene};
        doubleScene = {params.doubleGameScene()};
        for (const std::string_view name :
             {bonusScene.name, doubleScene.name, KEYS_BONUS_SCENE.name, BONUS_RESULT_OVERLAY.name,
              BUFFS_OVERLAY.name, JACKPOT_OVERLAY.name, NOT_ENOUGH_DIALOG.name, PAYTABLE_OVERLAY.name,
              SETTINGS_OVERLAY.name, STORE_OVERLAY.name, VIP_ROOM_OVERLAY.name}) {
            replaceByStub(name);
        }
        game().enterMachine(id);
        // The pointer does not own the machine and is set only here. A test that enters another
        // machine by itself must use machineOf(game()) afterwards.
        machine_ = &machineOf(game());
    }

    ClassicMachine& machine() { return *machine_; }

    // Leaves machine_ as it is, so machine() is valid afterwards only because the machine scene
    // stayed alive during the trip.
    void comeBack(MachineEntry entry) {
        game().gotoScene(CLASSIC_MACHINE_SCENE.with(std::move(entry)));
        game().waitForScene(CLASSIC_MACHINE_SCENE.name);
    }

    BonusGameRoute bonusScene;
    DoubleGameRoute doubleScene;

private:
    ClassicMachine* machine_ = nullptr;
};

}  // namespace slots::tour::classic_play
