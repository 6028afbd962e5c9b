#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/application_data.hpp"
#include "content/machine_catalogue.hpp"
#include "scenes/routes/bonus_game.hpp"
#include "scenes/routes/bonus_result.hpp"
#include "scenes/routes/buffs.hpp"
#include "scenes/routes/double_game.hpp"
#include "scenes/routes/jackpot.hpp"
#include "scenes/routes/not_enough_dialog.hpp"
#include "scenes/routes/paytable.hpp"
#include "scenes/routes/settings.hpp"
#include "scenes/routes/store.hpp"
#include "scenes/routes/vip_room.hpp"
#include "stage/button.hpp"
#include "stage/stage.hpp"
#include "tour/classic_play.hpp"

namespace slots::tour::classic_play {

/// A classic machine whose neighbours are empty scenes that only keep their parameters.
class ClassicMachineTest : public testing::Test {
protected:
    /// At level 30 the player has 25 lines, and the next level is far away.
    void open(const std::string& id = "kolobok", Credits balance = 1000,
              const std::function<void(UserRecord&)>& change = {}) {
        game_.emplace(
            Launch{.level = 30, .balance = balance, .save = change, .blankScenes = {"scenes.lobby"}});
        const MachineParams& params = game().app().machineCatalogue->get(id);
        bonusScene = {params.classic.bonusGameScene};
        doubleScene = {params.doubleGameScene()};
        for (const std::string_view name :
             {bonusScene.name, doubleScene.name, KEYS_BONUS_SCENE.name, BONUS_RESULT_OVERLAY.name,
              BUFFS_OVERLAY.name, JACKPOT_OVERLAY.name, NOT_ENOUGH_DIALOG.name, PAYTABLE_OVERLAY.name,
              SETTINGS_OVERLAY.name, STORE_OVERLAY.name, VIP_ROOM_OVERLAY.name}) {
            game().app().scenes.add(std::string(name), [this, name] {
                return std::make_unique<Stub>(game().app().stage, given_[std::string(name)]);
            });
        }
        game().enterMachine(id);
        machine_ = &machineOf(game());
    }

    Harness& game() { return *game_; }
    ClassicMachine& machine() { return *machine_; }

    /// Waits until that scene or overlay is up.
    template <class Params>
    Params opened(stage::Route<Params> route) {
        game().waitUntil([&] { return game().scene() == route.name || game().overlay() == route.name; },
                         std::string(route.name));
        game().settle();
        return std::any_cast<Params>(given_.at(std::string(route.name)));
    }

    void comeBack(MachineEntry entry) {
        game().gotoScene(CLASSIC_MACHINE_SCENE.with(std::move(entry)));
        game().waitForScene(CLASSIC_MACHINE_SCENE.name);
    }

    Credits shown(std::string_view counter) {
        return dynamic_cast<BitmapCounterWidget&>(*game().find(counter)).getValue().value();
    }
    bool isEnabled(std::string_view button) {
        return dynamic_cast<stage::Button&>(*game().find(button)).isEnabled();
    }
    std::int64_t spins() { return game().user().totalSpins; }

    /// The stages started since the last call.
    std::vector<std::string> stages() {
        constexpr std::string_view START = "MACHINE: START STAGE ";
        std::vector<std::string> names;
        for (const std::string& line : std::exchange(game().device().console.lines, {}))
            if (line.starts_with(START)) names.push_back(line.substr(START.size()));
        return names;
    }

    BonusGameRoute bonusScene;
    DoubleGameRoute doubleScene;

private:
    struct Stub : stage::SceneBase {
        Stub(stage::Stage& stage, std::any& kept) : SceneBase(stage), params(kept) {}
        void create(const std::any& given) override { params = given; }
        void willEnter(const std::any& /*given*/) override {}
        void enter(const std::any& /*given*/) override {
            if (const auto* buffs = std::any_cast<BuffsOverlayParams>(&params))
                buffs->enteredOverlayBuffsScene();
        }
        void exit() override {}
        void destroy() override {
            if (const auto* buffs = std::any_cast<BuffsOverlayParams>(&params))
                buffs->exitedOverlayBuffsScene();
        }

        std::any& params;
    };

    std::map<std::string, std::any> given_;
    std::optional<Harness> game_;
    ClassicMachine* machine_ = nullptr;
};

}  // namespace slots::tour::classic_play
