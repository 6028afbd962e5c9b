/*
 * Runs the screen of a video machine on top of `MachineView`. A spin passes through `requestSpin`,
 * which gets the response and hands its features to the show, then `handleSpinResponse`, which
 * turns the reels, and `showSpinResult`, which lets the show present the outcome.
 * `performChecksAndDoSpinIfNeeded` begins the next free or automatic spin after the line show has
 * been stopped. The machine's own logic is called at fixed points along this path and on both
 * sides of the base's exit.
 */
#include "scenes/machine/video/video_machine_view.hpp"

#include <algorithm>

#include "scenes/machine/video/decor.hpp"
#include "scenes/machine/video/machine_modules.hpp"
#include "scenes/machine/video/video_layout.hpp"
#include "scenes/routes/admin.hpp"
#include "services/shared_state.hpp"
#include "stage/button.hpp"

namespace slots {
namespace {

// A free function because its result goes to the base constructor, when no member of the view
// exists yet; it may therefore use only the parameters and the build constants.
MachineOptions videoOptions(const MachineParams& machine, const BuildConstants& constants) {
    return {.route = VIDEO_MACHINE_SCENE,
            .layout = VIDEO_LAYOUT.common,
            .centerFrame = "Layer_(center)_01",
            .freeSpinsCaptionPack = std::nullopt,
            .smallFont = FontRole::Type2MachineGold30x60,
            .levelFont = FontRole::Type2MachineWhite100x200,
            .bigFont = FontRole::Type2MachineGold100x200,
            .freeSpinsFont = FontRole::Type2MachineGold100x200,
            .normalTiming = {},
            .honoursTestSpins = true,
            .reelsLogName = "TYPE_2_SLOT_MACHINE",
            .startLines = machine.spin.maxAmountOfLines,
            .playsMusic = constants.SLOT_MACHINE_THEME_MUSIC_ENABLED};
}

}  // namespace

VideoMachineView::VideoMachineView(Screen& host, const std::shared_ptr<const MachineParams>& params)
    : MachineView(host, params, videoOptions(*params, host.app.constants)),
      spinService_(*machine, *host.app.spinBooking, host.app.shared.appData, host.app.constants,
                   *host.app.loggingService, host.app.random),
      linesButtons_(*this),
      turboButton_(*this),
      paytableButton_(*this),
      show_(*this),
      parts_{screen,    scope,         *machine,
             pack,      imageSheet,    layers,
             reels,     lineDrawing,   slotmachineSpecificSounds,
             *winLabel, *balanceLabel, freeSpinPanel,
             glassPane, dialogs,       show_},
      symbolAnimation_(makeSymbolAnimation(parts_)) {
    layers.beneathControls->addImage(imageSheet.frame("But_LINES_(A)_01"), VIDEO_LAYOUT.lineImage);
    layers.beneathControls->addImage(imageSheet.frame("But_BET_(A)_01"), VIDEO_LAYOUT.betImage);
    if (host.app.constants.SEPARATE_MACHINE) {
        levelDisplay.hide();
        separateMachineUi_.emplace(*this);
    }
    if (host.app.constants.CURRENT_ENVIRONMENT == Environment::Dev) addAdminButton();

    lineDrawing.setSymbolAnimation(*symbolAnimation_);
    addDecor(parts_);
    customUiLogic_ = makeCustomUiLogic(parts_);
    // Set after `customUiLogic_` has been made, since the callback dereferences it without a
    // check.
    stake.betSizeChanged = [this] { customUiLogic_->betSizeChanged(); };
}

void VideoMachineView::addAdminButton() {
    const auto button =
        layers.groupWhereMaskIsNotApplied->add<stage::Button>(screen.app.stage, "A", Size{40, 35});
    button->name = "adminScreenBtn";
    button->setPosition({200, 10});
    // Checked on every release, not just when the button is added: authorisation, user action and
    // the spin state can all change during a visit.
    button->onRelease = [this] {
        screen.step("onAdminScreenBtnRelease");
        if (!screen.userActionEnabled || !screen.app.shared.preAdminAuthorized) return;
        // The overlay would be replaced by those of a spin's show.
        if (!sideButtons.acceptsRelease() || state.freeSpinsLeft > 0) return;
        const auto showUser = [this] {
            sideButtons.onSomethingWasBoughtInStore();
            levelDisplay.updateExperienceProgressBar();
        };
        glassPane.openOverlay(MACHINE_ADMIN_OVERLAY, {showUser, glassPane.closeFunction()},
                              {.isModal = true});
    };
}

void VideoMachineView::enterScene(const MachineEntry& entry) {
    MachineView::enterScene(entry);
    performChecksAndDoSpinIfNeeded();
    customUiLogic_->endOfEnterScene();
    if (separateMachineUi_) separateMachineUi_->enterScene();
    if (entry.cameFromWheelScene) countBalance();
    // `emplace` destroys the panel of an earlier entry, which removes its group from the screen,
    // so the figures start from zero on each entry.
    if (parts_.testSpins())
        testPanel_.emplace(screen, *layers.groupOnTopWhereMaskIsApplied,
                           machine->doubleGameScene() == "scenes.tarvik.doubleGame");
}

void VideoMachineView::exitScene() {
    lineDrawing.hidePlayingLines();
    lineDrawing.lineIteratorCallback = nullptr;
    lineDrawing.stopLinesShow();
    paytableButton_.forgetOverlay();
    // The logic is told twice, before and after the base leaves the scene, so it can do its work
    // on the side where it belongs.
    customUiLogic_->startOfExitScene();
    MachineView::exitScene();
    customUiLogic_->endOfExitScene();
}

void VideoMachineView::clearWinShow() {
    lineDrawing.stopLinesShow();
    customUiLogic_->removeRectangles();
}

// Compares with the smallest available bet size, and an equal balance is enough: 100 suffices for
// sizes 100 and 200. The list must not be empty, because `std::ranges::min` requires at least one
// element.
bool VideoMachineView::userHasBalanceForOneSpin() const {
    return screen.user().balance >= std::ranges::min(stake.availableBetSizes());
}

// When no maximum bet is found, a default `MaxBet` stands in; if the balance is below the smallest
// bet, the store opens and neither lines nor bet are changed.
void VideoMachineView::doMaxBet() {
    const MaxBet best = stake.findMaxBet(machine->spin.maxAmountOfLines).value_or(MaxBet{});
    if (!userHasBalanceForOneSpin()) return sideButtons.showStore(StorePage::credits);
    stake.setLines(best.lines);
    stake.setBet(best.betIndex);
    spinIfReady();
}

void VideoMachineView::performChecksAndDoSpinIfNeeded() {
    screen.step("performChecksAndDoSpinIfNeeded");
    // Free spins take precedence: while some are left, auto spin is not looked at, and the next
    // call after the last of them can resume it.
    const auto autoSpinIsDue = [this] { return state.autoSpinModeOn && isIdle(); };
    if (state.freeSpinsLeft > 0) {
        afterLinesShow([this] { handleFreeSpins(); });
    } else if (autoSpinIsDue()) {
        // The player may stop auto spin while the lines wind down.
        afterLinesShow([this, autoSpinIsDue] {
            if (autoSpinIsDue()) doSpin();
        });
    }
}

// Under test spins `next` runs at once instead of waiting for the symbols to wind down, which
// keeps a long series of spins fast.
void VideoMachineView::afterLinesShow(Callback next) {
    if (!parts_.testSpins()) return lineDrawing.stopLinesShow(std::move(next));
    lineDrawing.stopLinesShow();
    next();
}

// Only a paid spin is printed and logged here; a free one just has the win label cleared.
std::optional<SpinResponse> VideoMachineView::requestSpin(SpinRequest& request) {
    if (request.freeSpin) {
        clearWinLabelSoon();
    } else {
        screen.print("MACHINE: Running spin: machineNum = {}, amountOfLines = {}, betPerLine = {}",
                     request.machineNum, request.amountOfLines, request.betPerLine.value());
        screen.logEvent("Machine_Spin", {{"machineNum", request.machineNum}});
    }
    std::optional<VideoSpinResponse> response = spinService_.doSpin(request).response;
    // The features are moved out before the return, where the video response is converted to the
    // plain `SpinResponse`. Without a response the show keeps the features of the spin before.
    if (response) show_.setFeatures(std::move(response->features));
    return response;
}

// A paid spin takes the common path. A free spin turns the reels from here, after
// `customUIOnSpin`, and lets the logic substitute symbols as the reels are filled.
void VideoMachineView::handleSpinResponse(bool freeSpin) {
    if (!freeSpin) return MachineView::handleSpinResponse(freeSpin);
    customUiLogic_->customUIOnSpin();
    reels.spinTo(lastSpinResponse->slotmachineState, [this](ReelSymbol& symbol, int reel, int fillIndex) {
        customUiLogic_->substituteSymbol(symbol, reel, fillIndex);
    });
}

void VideoMachineView::showSpinResult() {
    // Counted before `present()`, which may queue the start of free spins and so make
    // `doFreeSpin()` true: the paid spin that wins them still has to count as a normal one.
    if (testPanel_ && show_.doFreeSpin())
        testPanel_->countFreeSpin(lastSpinResponse->payout);
    else if (testPanel_)
        testPanel_->countNormalSpin(lastSpinResponse->payout, lastSpinParams.totalBet());
    show_.present(*customUiLogic_);
}

}  // namespace slots
