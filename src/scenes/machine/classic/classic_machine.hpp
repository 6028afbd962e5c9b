/*
 * Fits the classic machine's own parts into MachineView. The overrides are the points where the
 * base's flow reaches them, and several just pass the call to the lines drum or the buffs. The
 * parts hold references back to the view, so they must not outlive it.
 */
#pragma once

#include <memory>

#include "scenes/machine/classic/bonus_trip.hpp"
#include "scenes/machine/classic/buffs_control.hpp"
#include "scenes/machine/classic/classic_symbol_animation.hpp"
#include "scenes/machine/classic/classic_ui_logic.hpp"
#include "scenes/machine/classic/lines_control.hpp"
#include "scenes/machine/common/machine_view.hpp"

namespace slots {

/// The screen of every classic machine: the shared parts, with the lines drum, charms and boosts, the
/// running jackpot and the bonus games.
class ClassicMachine : public MachineView {
public:
    ClassicMachine(Screen& host, const std::shared_ptr<const MachineParams>& params);

    void enterScene(const MachineEntry& entry) override;
    void exitScene() override;

    void doMaxBet() override { linesControl_.doMaxBet(); }
    void performChecksAndDoSpinIfNeeded() override;
    Millis getLineShowTime() const override;
    void dismissPanel() override { buffs_.closeOverlay(); }

private:
    // Changes the request it is given: the selected boost and charm are added before it is sent.
    std::optional<SpinResponse> requestSpin(SpinRequest& request) override;
    void showSpinResult() override;
    Millis finalStageDelay() const override;
    int linesOfNextSpin() const override { return linesControl_.linesOfNextSpin(); }
    void updateWheelTouch() override;
    // Any balance above zero is enough; the size of the bet is not looked at.
    bool userHasBalanceForOneSpin() const override { return screen.user().balance > 0; }

    void addJackpotCounter();
    void addPaytableBtn();
    void onPaytableBtnEvent(stage::TouchPhase phase);
    void logSpin(const SpinRequest& request) const;
    void queueStages(bool isMegaWin);
    void playBonusOrScatterSound();
    bool wonBonusGame() const;

    ClassicSymbolAnimation symbolAnimation_;
    LinesControl linesControl_;
    BuffsControl buffs_;
    BonusTrip bonusTrip_;
    // Declared last, so it is destroyed before the parts it can reach through the machine.
    std::unique_ptr<ClassicUiLogic> customUiLogic_;
};

}  // namespace slots
