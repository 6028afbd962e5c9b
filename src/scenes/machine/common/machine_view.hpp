#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/machine_params.hpp"
#include "scenes/machine/common/dialog_queue.hpp"
#include "scenes/machine/common/double_button.hpp"
#include "scenes/machine/common/free_spin_panel.hpp"
#include "scenes/machine/common/level_display.hpp"
#include "scenes/machine/common/line_drawing.hpp"
#include "scenes/machine/common/machine_layers.hpp"
#include "scenes/machine/common/machine_options.hpp"
#include "scenes/machine/common/machine_sounds.hpp"
#include "scenes/machine/common/machine_state.hpp"
#include "scenes/machine/common/reels.hpp"
#include "scenes/machine/common/side_buttons.hpp"
#include "scenes/machine/common/spin_button.hpp"
#include "scenes/machine/common/spin_stages.hpp"
#include "scenes/machine/common/stake_controls.hpp"
#include "scenes/store/special_offer_service_ui.hpp"
#include "services/spin/spin_request.hpp"
#include "services/spin/spin_response.hpp"
#include "widgets/glass_pane.hpp"
#include "widgets/screen.hpp"

namespace slots {

/// One visit of a machine: the parts that the classic and the video screen share, and the spin cycle that
/// ties them together. Each kind derives from it, adds its own parts and decides what follows a spin.
class MachineView {
public:
    MachineView(Screen& host, std::shared_ptr<const MachineParams> params, MachineOptions kindOptions);
    MachineView(const MachineView&) = delete;
    MachineView& operator=(const MachineView&) = delete;
    virtual ~MachineView();

    /// Settles a double game, but resumes neither free spins nor auto spin: that is the override's turn.
    virtual void enterScene(const MachineEntry& entry);
    virtual void exitScene();

    /// One paid spin, or the not-enough-credits path.
    void doSpin();
    /// The next free spin, at the stake of the last paid one.
    void handleFreeSpins();
    /// `doSpin`, if the machine is idle and takes input.
    void spinIfReady();
    void handleNotEnoughCoinsForSpin();
    /// Sets the largest stake that the balance pays, and then calls `spinIfReady`.
    virtual void doMaxBet() = 0;
    /// Starts the next free spin or auto spin, if one is due.
    virtual void performChecksAndDoSpinIfNeeded() = 0;

    /// Hands control back, and calls `performChecksAndDoSpinIfNeeded` after `finalStageDelay`.
    void finalStageOfShow();
    /// Replaces the one that is pending.
    void startFinalStageTimer(Millis delay, Callback onFired = {});
    /// Whether it was pending.
    bool cancelFinalStageTimer();
    /// Of the last spin's line wins `first` to `last`; by default of all, for `getLineShowTime` each.
    void startLinesShow(std::optional<Millis> timePerLine = {}, int first = 1, std::optional<int> last = {});
    virtual Millis getLineShowTime() const = 0;
    /// Takes the last win off the reels, at once.
    virtual void clearWinShow() { lineDrawing.stopLinesShow(); }

    /// The reels rest, their show is over and the player's input counts.
    bool isIdle() const;
    /// Of the last spin, in credits; 0 before the first.
    Credits lastWin() const;
    /// Lets the counter run to the shared record's balance; not while that would give a spin's win away.
    void countBalance();

    /// A button of the "machine" sheet, with the frames "<stem>(A)_02" and "<stem>(B)_02", that is enabled
    /// and disabled with the spin state.
    stage::ButtonPtr addButton(std::string name, const std::string& frameStem, Point at, Size size);
    /// A small right-aligned counter; `maxWidth` in art pixels.
    CounterPtr addCounter(std::string name, Point at, double maxWidth, Credits value);
    /// The buttons by `shouldEnableButtons`, then the lines drum, then Double by its own rule.
    void updateButtonsRelatedToSpinEnabledState();
    /// Hears the touches on the background, and those on most buttons before they act.
    void onSceneTouchListener(stage::TouchPhase phase);
    /// Closes what a touch elsewhere on the machine closes: the charms and boosts panel.
    virtual void dismissPanel() {}
    /// Closes what must not cover the reels: the video paytable. Also called by Max Bet.
    virtual void beforeSpin() {}

    Screen& screen;
    /// Cancelled whenever the scene exits.
    stage::Scope& scope;
    const std::shared_ptr<const MachineParams> machine;
    const MachineOptions options;
    const Pack pack;
    const stage::ImageSheet imageSheet;
    const stage::ImageSheet smallFont;

    MachineState state;
    /// Of the last paid spin.
    SpinRequest lastSpinParams;
    std::optional<SpinResponse> lastSpinResponse;
    /// Double is not among them: it has a rule of its own.
    std::vector<stage::ButtonPtr> buttonsToDisableWhenSpinStarts;

    MachineLayers layers;
    SlotmachineSpecificSounds slotmachineSpecificSounds;
    Reels reels;
    LineDrawing lineDrawing;
    const CounterPtr balanceLabel;
    const CounterPtr winLabel;
    LevelDisplay levelDisplay;
    FreeSpinPanel freeSpinPanel;
    StakeControls stake;
    SideButtons sideButtons;
    DoubleButton doubleButton;
    SpinButton spinButton;
    DialogQueue dialogs;
    SpinStages stages;
    GlassPane glassPane;

protected:
    /// Completes the request, logs it and asks the spin service. Nothing when that refuses.
    virtual std::optional<SpinResponse> requestSpin(SpinRequest& request) = 0;
    /// Sends the reels to `lastSpinResponse`.
    virtual void handleSpinResponse(bool freeSpin);
    /// The reels have stopped, the shared record is fresh and `dialogs` is empty. Takes over the free spins
    /// won, queues the stages and shows the result; the queue starts when it returns.
    virtual void showSpinResult() = 0;
    virtual Millis finalStageDelay() const = 0;

    virtual int linesOfNextSpin() const { return stake.lines(); }
    /// A machine with a lines drum locks it while free spins are left.
    virtual void updateWheelTouch() {}
    /// False sends a player who is short of credits straight to the store.
    virtual bool userHasBalanceForOneSpin() const = 0;
    /// The last win stays on its counter for the first moments of a spin.
    void clearWinLabelSoon();

private:
    void startReels(bool freeSpin);
    void spinCompleteListener();

    SpecialOfferServiceUI specialOffer_;
    stage::Handle finalStageTimer_;
};

}  // namespace slots
