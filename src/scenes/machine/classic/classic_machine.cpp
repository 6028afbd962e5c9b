/*
 * Runs the turns of a classic machine on top of MachineView. requestSpin obtains the response;
 * showSpinResult then updates the counters and starts the shows, while queueStages lines up the
 * dialogs, which hand over to one another through showNextDialog. A bonus game leaves through that
 * queue and returns through enterScene, which resumes the queue instead of checking for a spin.
 * performChecksAndDoSpinIfNeeded starts the next free or automatic spin once the dialogs have
 * finished.
 */
#include "scenes/machine/classic/classic_machine.hpp"

#include "content/build_constants.hpp"
#include "rules/classic/symbols.hpp"
#include "scenes/machine/classic/classic_layout.hpp"
#include "scenes/routes/paytable.hpp"
#include "services/jackpot_service.hpp"
#include "services/spin/spin_service.hpp"
#include "stage/button.hpp"

namespace slots {
namespace {

constexpr int MEGA_WIN_TOTAL_BETS = 10;
constexpr Millis LINE_TIME = 800ms;
constexpr Millis AUTO_SPIN_LINE_TIME = 600ms;
/// All lines of a spin that wins free spins share this.
constexpr Millis SHOW_BEFORE_FREE_SPINS = 1000ms;
constexpr Millis BONUS_SOUND_TIME = 4600ms;
constexpr Millis SCATTER_SOUND_TIME = 1000ms;

// Music needs the consent of both the machine's flag and the build constant; either one silences
// it. The lines start at the player's maximum.
MachineOptions classicOptions(const Screen& screen, const MachineParams& machine) {
    return {
        .route = CLASSIC_MACHINE_SCENE,
        .layout = CLASSIC_LAYOUT.shared,
        .centerFrame = "Layer_(center)Testo_01",
        .freeSpinsCaptionPack = "universal",
        .smallFont = FontRole::Type1MachineGold30x60,
        .levelFont = FontRole::Type1MachineWhite100x200,
        .bigFont = FontRole::Type1MachineGold100x200,
        .freeSpinsFont = FontRole::Type1MachineWhite100x200,
        .normalTiming = {.reelStartDelayInFrames = 8},
        .reelsLogName = "TYPE_1_SLOT_MACHINE",
        .startLines = screen.user().maxLines,
        .playsMusic = !machine.dontPlayMachineMusic && !screen.app.constants.ALWAYS_DONT_PLAY_MACHINE_MUSIC,
        .vipRestsOnPushedFrame = true,
        .lobbyLeavesDuringAutoSpin = true};
}

// Optional entries appear only when set, so a paid spin without buffs has just three fields.
Json::Object fieldsOf(const SpinRequest& request) {
    Json::Object fields{{"machineNum", request.machineNum},
                        {"amountOfLines", request.amountOfLines},
                        {"betPerLine", request.betPerLine}};
    if (request.freeSpin) fields.emplace_back("freeSpin", true);
    if (request.boostType)
        fields.emplace_back("boostType", fmt::format("type{}", typeNumber(*request.boostType)));
    if (request.charmType)
        fields.emplace_back("charmType", fmt::format("type{}", typeNumber(*request.charmType)));
    return fields;
}

}  // namespace

// The helpers take this object as a MachineView, which is fully built before any member is.
// customUiLogic_ receives the whole machine and is therefore made in the body, after the other
// members.
ClassicMachine::ClassicMachine(Screen& host, const std::shared_ptr<const MachineParams>& params)
    : MachineView(host, params, classicOptions(host, *params)),
      symbolAnimation_(*this),
      linesControl_(*this),
      buffs_(*this),
      bonusTrip_(*this) {
    addJackpotCounter();
    addPaytableBtn();
    customUiLogic_ = makeClassicUiLogic(*this);
    glassPane.onClosing = [this] { screen.print("HIDING OVERLAY"); };
    glassPane.onInputRestored = [this] { screen.print("USER ACTION ENABLED = true"); };
    // The callback dereferences customUiLogic_, so it is installed only after that exists.
    stake.betSizeChanged = [this] { customUiLogic_->betSizeChanged(); };
}

void ClassicMachine::addJackpotCounter() {
    layers.beneathTop->addImage(imageSheet.frame("But_Jackpot_01"), CLASSIC_LAYOUT.jackpotBack,
                                fromArt(812, 212));
    const CounterPtr label = screen.addCounter(*layers.counters, {.name = "jackpotLabel",
                                                                  .font = screen.bitmapFont("iz_red_30_60"),
                                                                  .at = CLASSIC_LAYOUT.jackpotValue,
                                                                  .refPoint = RIGHT_MIDDLE,
                                                                  .maxWidth = fromArt(270),
                                                                  .resizeOnlyHorizontally = true});
    screen.app.jackpotService->setListener(
        screen.scene().lifetime.guard([label](Credits jackpot) { label->drawValue(jackpot); }));
}

void ClassicMachine::addPaytableBtn() {
    addButton("paytableBtn", "But_PayTable", options.layout.paytableBtn, fromArt(420, 160))->onEvent =
        [this](const stage::TouchEvent& event) { onPaytableBtnEvent(event.phase); };
}

void ClassicMachine::onPaytableBtnEvent(stage::TouchPhase phase) {
    screen.step("onPaytableBtnEvent");
    if (phase == stage::TouchPhase::began) screen.playSound(UniversalSound::buttonPressed);
    // Asked in every phase, so that the press already ends auto spin and the release can open the paytable.
    if (!sideButtons.acceptsRelease() || phase != stage::TouchPhase::ended) return;
    glassPane.openOverlay(PAYTABLE_OVERLAY, {.machine = machine, .onClosed = [this] { glassPane.hide(); }},
                          {.opener = "onPaytableBtnEvent", .isModal = true, .keepsInput = true});
    screen.logEvent("Machine_Paytable_Btn");
}

void ClassicMachine::enterScene(const MachineEntry& entry) {
    MachineView::enterScene(entry);
    linesControl_.setEnableCallback(true);
    // comeBack lets the waiting queue go on; a spin started here as well would run ahead of the
    // bonus result.
    entry.bonusGameResult ? bonusTrip_.comeBack(*entry.bonusGameResult) : performChecksAndDoSpinIfNeeded();
    customUiLogic_->endOfEnterScene();
}

void ClassicMachine::exitScene() {
    MachineView::exitScene();
    customUiLogic_->endOfExitScene();
}

void ClassicMachine::updateWheelTouch() {
    screen.step("shouldEnableWheelTouch");
    // The drum takes no touch during free spins, so the player cannot turn it to another number of
    // lines meanwhile.
    linesControl_.setEnableTouch(state.freeSpinsLeft == 0);
}

void ClassicMachine::performChecksAndDoSpinIfNeeded() {
    screen.step("performChecksAndDoSpinIfNeeded");
    if (!state.showingDialogsFinished) return;
    // Free spins go before auto spin, and only auto spin is asked to find the machine idle here.
    if (state.freeSpinsLeft > 0) {
        handleFreeSpins();
    } else if (state.autoSpinModeOn && isIdle()) {
        doSpin();
    }
}

// addTo goes before logSpin, which reads the boost and charm from the request. Without a response
// nothing is charged, and a free spin may carry both buffs without lowering the stock.
std::optional<SpinResponse> ClassicMachine::requestSpin(SpinRequest& request) {
    buffs_.addTo(request);
    logSpin(request);
    std::optional<SpinResponse> response = screen.app.spinService->doSpin(request).response;
    if (response && !request.freeSpin) buffs_.charge(request);
    return response;
}

void ClassicMachine::logSpin(const SpinRequest& request) const {
    const Json::Object fields = fieldsOf(request);
    screen.print("MACHINE: Running {}spin: {}", request.freeSpin ? "free " : "", Json(fields).dump());
    if (request.freeSpin) return;
    if (request.boostType) screen.logEvent("Machine_Spin_Boost", fields);
    if (request.charmType) screen.logEvent("Machine_Spin_Charm", fields);
    if (!request.boostType && !request.charmType) screen.logEvent("Machine_Spin_NoBoostNoCharm", fields);
    // Sent on top of the two single events, so a paid spin with both buffs logs three.
    if (request.boostType && request.charmType) screen.logEvent("Machine_Spin_BoostAndCharm", fields);
}

void ClassicMachine::showSpinResult() {
    const SpinResponse& spin = *lastSpinResponse;
    // Has to run before the new free spins are added, since updateBuffs does nothing while any are
    // left.
    buffs_.updateBuffs();
    state.freeSpinsLeft += spin.freeSpinsAmount;
    // A jackpot is not treated as a mega win whatever its size, so its win and balance are counted
    // below.
    const bool isMegaWin = !spin.payout.jackpot && stages.isMegaWin(MEGA_WIN_TOTAL_BETS);
    queueStages(isMegaWin);

    if (lastWin() > 0) startLinesShow();
    freeSpinPanel.updateFreeSpinsAmount(state.freeSpinsLeft);
    state.freeSpinsLeft > 0 ? freeSpinPanel.showFreeSpinPanel() : freeSpinPanel.hideFreeSpinPanel();
    if (spin.freeSpinsAmount > 0) symbolAnimation_.startAnimationOfScatterSymbols();
    if (wonBonusGame()) {
        symbolAnimation_.startAnimationOfBonusSymbols();
        state.bonusGameAvailableAndNotYetPlayed = true;
    }
    if (!isMegaWin) {
        // Lets the label climb from zero and not from the previous spin's win.
        winLabel->drawValue(0);
        winLabel->countToNewValue(lastWin());
        countBalance();
    }
    levelDisplay.updateExperienceProgressBar();
}

// The order of the calls is the order of the queue. A jackpot leaves out both mega win and five of
// a kind, while a level change can join any of them. The final stage is added after
// wrapInGlassPane, so that call sees only the stages queued before it.
void ClassicMachine::queueStages(bool isMegaWin) {
    const SpinResponse& spin = *lastSpinResponse;
    if (spin.payout.jackpot) stages.addJackpot();
    if (isMegaWin) stages.addMegaWin();
    if (!spin.payout.jackpot && stages.isFiveOfAKind()) stages.addFiveOfAKind();
    if (const std::optional<NewLevel>& level = spin.newLevel) {
        stages.addChangeLevel({.maxLinesShown = level->maxLines,
                               .beforeShrinking =
                                   [this, lines = level->maxLines, oldLines = level->oldMaxLines] {
                                       // The drum is rebuilt only if the new level brings more
                                       // lines; with 9 before and 9 after it stays as it is.
                                       if (lines > oldLines) linesControl_.recreateWheel(lines);
                                   },
                               .endOfNewLevelDialog = [this] { customUiLogic_->betSizeChanged(); }});
    }
    if (wonBonusGame() || spin.freeSpinsAmount > 0)
        dialogs.addCongratulation("bonusOrScatterSoundPlay", [this] { playBonusOrScatterSound(); });
    // Queued behind the sound stage, so the player leaves only after the bonus sound has had its
    // 4.6 seconds.
    if (wonBonusGame()) bonusTrip_.addStages();
    stages.addRateUsIfDue();
    dialogs.wrapInGlassPane(glassPane);
    customUiLogic_->dialogsEnd();
    stages.addFinalStage();
}

void ClassicMachine::playBonusOrScatterSound() {
    // The timer name is kept as a view until the delay has passed, so pass a literal or text that
    // lives as long.
    const auto goOnAfter = [this](Millis time, std::string_view timer) {
        scope.after(time, [this, timer] {
            screen.step(timer);
            dialogs.showNextDialog();
        });
    };
    // A spin that wins both a bonus game and free spins plays only the bonus sound.
    if (wonBonusGame()) {
        slotmachineSpecificSounds.playBonus();
        return goOnAfter(BONUS_SOUND_TIME, "spinCompleteListener_timer1");
    }
    slotmachineSpecificSounds.playScatter();
    // With a line win the queue goes on at once; without one the scatter sound gets its full
    // second.
    lastWin() > 0 ? dialogs.showNextDialog() : goOnAfter(SCATTER_SOUND_TIME, "spinCompleteListener_timer2");
}

bool ClassicMachine::wonBonusGame() const {
    return lastSpinResponse->payout.bonusSymbols >= classic::SYMBOLS_FOR_BONUS;
}

// Needs a spin's response. A spin that wins free spins divides 1000 ms among its payouts, so four
// get 250 ms each; with no payouts the divisor 1 prevents a division by zero. Otherwise a line
// takes 600 ms in auto spin and 800 ms elsewhere, also in free spins played while auto spin is on.
Millis ClassicMachine::getLineShowTime() const {
    if (lastSpinResponse->freeSpinsAmount > 0)
        return SHOW_BEFORE_FREE_SPINS / std::max<std::size_t>(lastSpinResponse->payout.payouts.size(), 1);
    return state.freeSpinsLeft == 0 && state.autoSpinModeOn ? AUTO_SPIN_LINE_TIME : LINE_TIME;
}

// Long enough to show each winning line once: three payouts at 600 ms give 1800 ms, and no payouts
// give no delay.
Millis ClassicMachine::finalStageDelay() const {
    return getLineShowTime() * lastSpinResponse->payout.payouts.size();
}

}  // namespace slots
