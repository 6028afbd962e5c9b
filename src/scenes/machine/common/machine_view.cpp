/*
 * Runs the spin cycle of a machine screen and owns the parts that take part in it. A paid or free
 * spin first obtains its response, so the reels run towards a result that is already known. When
 * they stop, the shared user record is refreshed, the subclass shows the result and the dialog
 * queue starts. `finalStageOfShow` closes the round by arming a timer that hands over to
 * `performChecksAndDoSpinIfNeeded`, where the next automatic spin can begin. The flags in `state`
 * decide whether the player's input counts, so they must change in step with the reels and the
 * show.
 */
#include "scenes/machine/common/machine_view.hpp"

#include "content/edition.hpp"
#include "platform/idle_timer.hpp"
#include "platform/platform.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/sound/universal_sounds.hpp"
#include "services/store/video_ad_service.hpp"
#include "stage/button.hpp"

namespace slots {
namespace {

constexpr Millis MUSIC_DELAY_ON_ENTRY = 200ms;
constexpr Millis MUSIC_DELAY_AFTER_SPIN = 5000ms;
constexpr Millis WIN_LABEL_LINGERS = 700ms;
constexpr SpecialOfferUiConfig GIFT_LAYOUT{onScreen(0.34, 0.05), onScreen(0.34, 0.105), 1,
                                           onScreen(0.34, 0.085)};

}  // namespace

// Members are built in the order in which the header declares them. Parts that receive `*this` get
// a view that is still under construction, so their constructors may use just the members declared
// above them. `addCounter` already runs in this list and relies on `screen`, `smallFont` and
// `layers` being ready.
MachineView::MachineView(Screen& host, std::shared_ptr<const MachineParams> params,
                         MachineOptions kindOptions)
    : screen(host),
      scope(host.scene().scope),
      machine(std::move(params)),
      options(std::move(kindOptions)),
      pack{machine->packName, machine->packVersion},
      imageSheet(screen.getImageSheet(pack, "machine")),
      smallFont(screen.bitmapFont(options.smallFont)),
      layers(screen, imageSheet, options),
      slotmachineSpecificSounds(screen, pack, options.playsMusic),
      reels(screen, *layers.slotmachineDisplayGroup, *machine, options),
      lineDrawing(screen, layers.linesShowDisplayGroup),
      balanceLabel(addCounter("balanceLabel", options.layout.balanceLabel, 300, screen.user().balance)),
      winLabel(addCounter("winLabel", options.layout.winLabel, 230, 0)),
      levelDisplay(*this),
      freeSpinPanel(*this),
      stake(*this),
      sideButtons(*this),
      doubleButton(*this),
      spinButton(*this),
      dialogs(*screen.app.loggingService),
      stages(*this),
      glassPane(screen, *layers.groupOnTopWhereMaskIsApplied, "createScene_glassPaneTouch"),
      specialOffer_({.screen = screen,
                     .glassPane = glassPane,
                     .onSomethingWasBoughtInStore = [this] { sideButtons.onSomethingWasBoughtInStore(); },
                     .mayOpen = [this] { return sideButtons.acceptsRelease() && state.freeSpinsLeft == 0; }},
                    *layers.overControls, GIFT_LAYOUT) {
    App& app = screen.app;
    // This flag lives in app-wide state and would otherwise carry over from an earlier visit.
    // While it is off, a player who can pay for a smaller spin gets the dialog instead of an
    // automatic Max Bet.
    app.shared.userUI.ifNotEnoughCoinsThenMaxBetModeOn = false;
    app.universalSounds->setMachineWinSoundsPrefix(
        machine->machineWinSoundsPrefix.value_or(app.edition.getPrefix(PrefixKind::MachineWinSounds)));
    if (app.videoAdsService) {
        // The service belongs to the app and keeps the callback, which captures `this`; hence the
        // guard tied to the scene's lifetime.
        app.videoAdsService->setCallbackFunction(screen.scene().lifetime.guard([this] {
            screen.step("onClickedVideoAd");
            screen.print("MACHINE: onGotBonusForClickAdFunction");
            countBalance();
        }));
    }
    reels.reelsStopped = [this] { spinCompleteListener(); };
    screen.scene().view->setTouchListener([this](const stage::TouchEvent& event) {
        onSceneTouchListener(event.phase);
        return true;
    });
}

MachineView::~MachineView() {
    // `startReels` turns the idle timer off and `spinCompleteListener` turns it on again. A view
    // destroyed in mid-spin never gets there, so the timer has to be restored here.
    if (state.machineSpinning) screen.app.platform.idleTimer.setEnabled(true);
}

void MachineView::enterScene(const MachineEntry& entry) {
    screen.logEvent("Machine_Enter");
    specialOffer_.onEnterScene();
    reels.setSlotmachineInvisibleSymbolsVisibility(true);
    state.inThisSceneNow = screen.userActionEnabled = true;
    layers.freeSpinsDisplayGroup->isVisible = true;
    if (entry.cameFromLobby()) slotmachineSpecificSounds.scheduleBackgroundPlay(MUSIC_DELAY_ON_ENTRY);
    // A held button can start one of these trips while the pane is up; only a bonus game leaves it on
    // purpose.
    if (!entry.bonusGameResult) glassPane.hide();
    // The double game is settled before the buttons are updated, so that their rules see the
    // settled state.
    if (entry.doubleGameResult) doubleButton.settle(*entry.doubleGameResult);
    updateButtonsRelatedToSpinEnabledState();
    // Has to follow the update above, which sets Double by its own rule and could enable it again.
    doubleButton.setEnabledDoubleBtn(false);
}

void MachineView::exitScene() {
    layers.freeSpinsDisplayGroup->isVisible = false;
    reels.setSlotmachineInvisibleSymbolsVisibility(false);
    slotmachineSpecificSounds.stopBackground();
    // Makes `isIdle` false, so `spinIfReady` starts nothing while another scene is in front.
    state.inThisSceneNow = false;
}

void MachineView::doSpin() {
    screen.step("doSpin");
    // A final stage still pending from the last round would call `performChecksAndDoSpinIfNeeded`
    // in the middle of this spin.
    if (cancelFinalStageTimer()) screen.print("MACHINE_doSpin: CANCELLING FINAL STAGE TIMER");
    beforeSpin();

    SpinRequest request{
        .machineNum = machine->machineNum, .amountOfLines = linesOfNextSpin(), .betPerLine = stake.betSize()};
    // A bet that takes the whole balance is allowed: 500 credits and a total bet of 500 leave 0
    // and pass, while a total bet of 501 gives -1 and takes the other path before any request is
    // made.
    const Credits balanceAfterBet = screen.user().balance - request.totalBet();
    if (balanceAfterBet < 0) return handleNotEnoughCoinsForSpin();
    std::optional<SpinResponse> response = requestSpin(request);
    // On a refusal the reels have not moved and the last win is still on show. The refreshed
    // balance is counted in, auto spin ends so that it does not repeat the request, and the button
    // update recomputes the flag that `spinIfReady` cleared.
    if (!response) {
        // The shared record was behind the stored one.
        screen.app.userFacadeService->refresh();
        countBalance();
        spinButton.disableAutoSpin();
        return updateButtonsRelatedToSpinEnabledState();
    }

    clearWinLabelSoon();
    lineDrawing.hidePlayingLines();
    clearWinShow();
    // Stored after `requestSpin`, which takes the request by reference and may complete it. Free
    // spins later read their lines and bet from here.
    lastSpinParams = request;
    lastSpinResponse = std::move(response);
    state.doubleGamePlayed = false;
    // Drawn from the balance computed before the request, not from the shared record, which may
    // already include the win of this spin.
    balanceLabel->drawValue(balanceAfterBet);
    screen.print("MACHINE: Calling V.slotMachine.onSpin!");
    startReels(false);
    updateButtonsRelatedToSpinEnabledState();
}

void MachineView::handleFreeSpins() {
    screen.app.loggingService->logAppFlowStep("FREE_SPINS_LOGIC_handleFreeSpins");
    if (cancelFinalStageTimer()) screen.print("FREE_SPINS_LOGIC_doSpin: CANCELLING FINAL STAGE TIMER");
    screen.print("FREE_SPINS: free spins left = {}{}", state.freeSpinsLeft,
                 machine->isVideo() ? fmt::format(", played = {}", state.freeSpinIdx) : "");
    // Both counters move before the request: with 3 spins left and an index of 0, this spin runs
    // as number 1 with 2 left. A `freeSpinsLeft` of 0 during a free spin therefore means that this
    // is the last one. Callers must make sure that at least one is left.
    ++state.freeSpinIdx;
    --state.freeSpinsLeft;
    clearWinShow();

    // The stake comes from the last paid spin and not from the stake controls. `lastSpinParams` is
    // not overwritten here, so a whole series keeps the stake that won it.
    SpinRequest request{.machineNum = machine->machineNum,
                        .amountOfLines = lastSpinParams.amountOfLines,
                        .betPerLine = lastSpinParams.betPerLine,
                        .freeSpin = true};
    // There is no refusal path as in `doSpin`: `value()` throws when `requestSpin` returns
    // nothing.
    lastSpinResponse = requestSpin(request).value();
    // Stays off between the spins of a series; `finalStageOfShow` turns it on again once none are
    // left.
    screen.userActionEnabled = false;
    startReels(true);
}

void MachineView::startReels(bool freeSpin) {
    state.machineSpinning = true;
    // Keeps `isIdle` false after the reels have stopped, until `finalStageOfShow` sets it.
    state.showingDialogsFinished = false;
    screen.app.platform.idleTimer.setEnabled(false);
    UniversalSounds& sounds = *screen.app.universalSounds;
    sounds.play(sounds.spinSound());
    sounds.restartWinSounds();
    slotmachineSpecificSounds.stopBackground();
    screen.step("handleSpinResponse");
    handleSpinResponse(freeSpin);
}

// Needs `lastSpinResponse` to be filled; both `doSpin` and `handleFreeSpins` store it before they
// call `startReels`.
void MachineView::handleSpinResponse(bool /*freeSpin*/) {
    reels.spinTo(lastSpinResponse->slotmachineState);
}

void MachineView::spinCompleteListener() {
    screen.step("spinCompleteListener");
    screen.app.platform.idleTimer.setEnabled(true);
    // Cleared before the result is shown, because `countBalance` does nothing while this flag is
    // set.
    state.machineSpinning = false;
    screen.app.userFacadeService->refresh();
    // The queue is emptied first, then filled by `showSpinResult`, and started after that. The
    // buttons come last, since the result may have brought free spins that change what they allow.
    dialogs.reset();
    showSpinResult();
    dialogs.showNextDialog();
    updateButtonsRelatedToSpinEnabledState();
}

void MachineView::spinIfReady() {
    if (!state.spinButtonEnabled || !isIdle() || state.freeSpinsLeft > 0) return;
    // Cleared at once, so that a second call before the next button update is turned away. Each
    // way out of `doSpin` updates the buttons and so computes the flag anew.
    state.spinButtonEnabled = false;
    doSpin();
}

void MachineView::handleNotEnoughCoinsForSpin() {
    screen.step("handleNotEnoughCoinsForSpin");
    spinButton.disableAutoSpin();
    // Needed before `doMaxBet`, which ends in `spinIfReady`: that call would give up on the flag
    // it cleared itself on the way here. The second attempt uses a stake that the balance can pay,
    // so it does not come back to this method for lack of credits.
    updateButtonsRelatedToSpinEnabledState();
    if (!userHasBalanceForOneSpin()) {
        sideButtons.showStore(StorePage::credits);
    } else if (screen.app.shared.userUI.ifNotEnoughCoinsThenMaxBetModeOn) {
        doMaxBet();
    } else {
        sideButtons.showNotEnoughDialog();
    }
}

void MachineView::finalStageOfShow() {
    screen.step("finalStageOfShow");
    screen.print("MACHINE_finalStageOfShow");
    // Between free spins the input stays off, the index keeps counting and the music stays silent;
    // the timer below is armed in either case.
    if (state.freeSpinsLeft == 0) {
        screen.userActionEnabled = true;
        state.freeSpinIdx = 0;
        if (!state.autoSpinModeOn) slotmachineSpecificSounds.scheduleBackgroundPlay(MUSIC_DELAY_AFTER_SPIN);
    }
    state.showingDialogsFinished = true;
    startFinalStageTimer(finalStageDelay());
}

void MachineView::startFinalStageTimer(Millis delay, Callback onFired) {
    finalStageTimer_.cancel();
    // Runs in `scope`, which is cancelled when the scene exits, so a pending stage cannot start a
    // spin behind another scene. `onFired` runs before the checks, and can therefore still change
    // what they find.
    finalStageTimer_ = scope.after(delay, [this, onFired = std::move(onFired)] {
        onFired ? onFired() : screen.print("V.FINAL STAGE TIMER CALLED");
        performChecksAndDoSpinIfNeeded();
    });
}

bool MachineView::cancelFinalStageTimer() {
    // Has to be read before the cancel, after which the handle is no longer active.
    const bool wasPending = finalStageTimer_.isActive();
    finalStageTimer_.cancel();
    return wasPending;
}

// Needs a stored response. The sounds are decided at this moment, so congratulation dialogs must
// be queued before the show starts if they are to silence it.
void MachineView::startLinesShow(std::optional<Millis> timePerLine, int first, std::optional<int> last) {
    lineDrawing.startLinesShow({.payouts = lastSpinResponse->payout.payouts,
                                .timePerLine = timePerLine.value_or(getLineShowTime()),
                                .withSounds = !dialogs.hasSomeCongratulations(),
                                .first = first,
                                .last = last});
}

bool MachineView::isIdle() const {
    return state.inThisSceneNow && screen.userActionEnabled && state.showingDialogsFinished &&
           !state.machineSpinning;
}

Credits MachineView::lastWin() const {
    return lastSpinResponse ? lastSpinResponse->payout.totalPayout : 0;
}

void MachineView::countBalance() {
    if (!state.machineSpinning) balanceLabel->countToNewValue(screen.user().balance);
}

void MachineView::clearWinLabelSoon() {
    scope.after(WIN_LABEL_LINGERS, [this] {
        screen.step("doSpin_timer1");
        // The delayed call acts only if reels are still running; once they have stopped, the
        // counter is left alone so that a result shown in the meantime is not wiped.
        if (state.machineSpinning) winLabel->drawValue(0);
    });
}

stage::ButtonPtr MachineView::addButton(std::string name, const std::string& frameStem, Point at, Size size) {
    stage::ButtonPtr button = layers.controls->add<stage::Button>(imageSheet.frame(frameStem + "(A)_02"),
                                                                  imageSheet.frame(frameStem + "(B)_02"));
    button->name = std::move(name);
    button->setPosition(at);
    button->setSize(size);
    // Registering the button here hands its enabled state to
    // `updateButtonsRelatedToSpinEnabledState`, which overwrites whatever a caller set by itself.
    buttonsToDisableWhenSpinStarts.push_back(button);
    return button;
}

CounterPtr MachineView::addCounter(std::string name, Point at, double maxWidth, Credits value) {
    CounterPtr counter = screen.addCounter(*layers.counters, {.name = std::move(name),
                                                              .font = smallFont,
                                                              .at = at,
                                                              .refPoint = RIGHT_MIDDLE,
                                                              .maxWidth = fromArt(maxWidth)});
    counter->drawValue(value);
    return counter;
}

void MachineView::updateButtonsRelatedToSpinEnabledState() {
    screen.step("updateButtonsRelatedToSpinEnabledState");
    screen.step("shouldEnableButtons");
    // The result is stored as well as applied, because `spinIfReady` checks the flag for spins
    // that do not come from one of these buttons.
    state.spinButtonEnabled = state.shouldEnableButtons();
    for (const stage::ButtonPtr& button : buttonsToDisableWhenSpinStarts)
        button->setEnabled(state.spinButtonEnabled);
    updateWheelTouch();
    doubleButton.setEnabledDoubleBtn(doubleButton.shouldEnableDoubleBtn());
}

void MachineView::onSceneTouchListener(stage::TouchPhase phase) {
    screen.step("onSceneTouchListener");
    screen.print("MACHINE: in scene touch listener");
    // One touch reports several phases; acting on the last alone closes the panel and logs the
    // event once.
    if (phase != stage::TouchPhase::ended) return;
    dismissPanel();
    screen.logEvent("Machine_Scene_Touched");
}

}  // namespace slots
