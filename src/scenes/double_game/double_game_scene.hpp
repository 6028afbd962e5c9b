#pragma once

#include "rules/double_game/gamble.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/double_game.hpp"

namespace slots {

/// What both double games share: the money at stake, the buttons' switch and the way back to the machine.
class DoubleGameScene : public GameScene<DoubleGameParams> {
protected:
    explicit DoubleGameScene(App& theApp) : GameScene(theApp, "DOUBLE_GAME") {}

    /// How long the losing cards stay on the table.
    static constexpr Millis LOSS_TIME = 2800ms;

    /// Puts the spin's win at stake and shows it on a new counter.
    void stake(Credits spinWin, stage::Route<MachineEntry> machineScene, BitmapCounterConfig counter);
    Credits currentWin() const { return gamble_.currentWin(); }
    /// Both save the outcome of a deal the moment it is decided, before it is shown, so that an app that is
    /// killed meanwhile neither dodges a loss nor forfeits a win. Neither redraws the counter.
    void winDeal();
    void loseWin();
    void showCurrentWin();
    void returnWithWin() const;
    void returnAfterLoss() const;

    /// A button that is enabled, and heard, only while user actions are.
    stage::ButtonPtr addTableButton(const stage::ImageSheet& sheet, const ButtonConfig& config,
                                    Callback action);
    void setUserActionEnabled(bool enabled);

private:
    Gamble gamble_;
    stage::Route<MachineEntry> machineScene_;
    CounterPtr winCounter_;
    std::vector<stage::ButtonPtr> buttons_;
};

}  // namespace slots
