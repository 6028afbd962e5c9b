#pragma once

#include <numeric>

#include "../machine/machine_fixture.hpp"
#include "scenes/bonus_games/bonus_scene.hpp"
#include "scenes/routes/bonus_result.hpp"
#include "scenes/routes/machine.hpp"
#include "stage/scene_manager.hpp"
#include "tour/bonus_games.hpp"
#include "tour/classic_play.hpp"

namespace slots::tour {

/// Plays bonus games from a spin of the real machine and back to it. Only the result overlay is a stub.
class BonusGameTest : public machine_play::MachineTest {
protected:
    void open(const std::string& machine) {
        machine_ = machine;
        launch({.level = 60, .balance = Credits{10'000'000}, .blankScenes = {"scenes.lobby"}});
        replaceByStub(BONUS_RESULT_OVERLAY.name);
        game().enterMachine(machine);
    }

    void start(const BonusGameOutcome& outcome, bool maxBet = false) {
        winBonusGame(game(), machine_, outcome, maxBet);
        rememberBalance();
    }

    void rememberBalance() { balanceAtStart_ = game().user().balance; }

    /// Expects the current scene to be left `delay` from now.
    void expectSceneChangeAfter(Millis delay) {
        constexpr double TOLERANCE_MS = 120;  // a timeline rounds each of its waits up to a whole frame
        const Millis from = game().app().stage.now();
        game().waitUntil([&] { return game().app().scenes.isBusy(); }, "the scene to be left");
        EXPECT_NEAR((game().app().stage.now() - from).count(), delay.count(), TOLERANCE_MS);
    }

    /// Expects the machine to pay these multiples of its total bet, and to run its queue to the end.
    void expectPaidOnce(const std::vector<int>& coefficients) {
        game().waitForScene(CLASSIC_MACHINE_SCENE.name);
        if (!coefficients.empty()) {
            const BonusResultOverlayParams overlay = opened(BONUS_RESULT_OVERLAY);
            EXPECT_EQ(overlay.result.arrayOfCoefficients, coefficients);
            overlay.onGoBackToGameBtnRelease();
        }
        expectBalanceGrownBy(std::accumulate(coefficients.begin(), coefficients.end(), 0));
    }

    /// In total bets, once the machine is idle again.
    void expectBalanceGrownBy(int multiple) {
        classic_play::waitUntilIdle(game());
        game().wait(3s);
        EXPECT_EQ(game().user().balance, balanceAtStart_ + shown("totalBetLabel") * multiple);
        EXPECT_EQ(game().overlay(), "");
        for (const char* scene : {"bonusGame", "bonusGame1", "bonusGame2", "boxesBonus", "keysBonus"})
            EXPECT_FALSE(game().app().scenes.isAlive(bonus::sceneName(machine_, scene))) << scene;
    }

private:
    std::string machine_;
    Credits balanceAtStart_;
};

}  // namespace slots::tour
