/*
 * Keeps the bet per line and the number of lines, and redraws their counters and the total
 * whenever one of them changes. The plus and minus buttons step through the bets that the machine
 * allows, or jump to an end of that list when held, and everything they change goes through
 * setBet. The Max Bet button checks the machine's state and then leaves the choice of stake and
 * the spin to the view. During auto spin, using these buttons only ends it.
 */
#include "scenes/machine/common/stake_controls.hpp"

#include "content/build_constants.hpp"
#include "scenes/machine/common/machine_view.hpp"
#include "scenes/machine/common/touch_phase_name.hpp"
#include "stage/button.hpp"

namespace slots {

// The initializers build on each other: the bet is looked up through view_, and the counters start
// from betSize_ and lines_. The order of the members in the class must keep to that.
StakeControls::StakeControls(MachineView& view)
    : view_(view),
      betStep_(*view.screen.app.loggingService, "BET_BTNS_LOGIC"),
      maxBetStep_(*view.screen.app.loggingService, "MAX_BET_LOGIC"),
      betSize_(availableBetSizes().front()),
      lines_(view.options.startLines),
      betSizeLabel_(view.addCounter("betSizeLabel", view.options.layout.betSizeLabel, 265, betSize_)),
      linesLabel_(view.addCounter("linesLabel", view.options.layout.linesLabel, 300, lines_)),
      totalBetLabel_(
          view.addCounter("totalBetLabel", view.options.layout.totalBetLabel, 200, betSize_ * lines_)),
      increaseBetBtn_(view, betButton(true)),
      decreaseBetBtn_(view, betButton(false)) {
    if (view.screen.app.constants.SEPARATE_MACHINE) return;
    maxBetBtn_ = view.addButton("maxBetBtn", "But_MaxBet", view.options.layout.maxBetBtn, fromArt(532, 160));
    maxBetBtn_->onPress = [this] {
        maxBetStep_("onMaxBetBtnEvent");
        view_.onSceneTouchListener(stage::TouchPhase::began);
        if (view_.screen.userActionEnabled) view_.screen.playSound(UniversalSound::buttonPressed);
    };
    maxBetBtn_->onRelease = [this] { onMaxBetBtnRelease(); };
}

StakeControls::~StakeControls() {
    view_.screen.print("BET_BTNS_LOGIC: Removing listeners!");
}

std::vector<Credits> StakeControls::availableBetSizes() const {
    std::vector<Credits> bets = view_.screen.user().bets;
    // Capping the minimum at the player's highest bet keeps the list from running empty: bets 1,
    // 5, 10 with a minimum of 5 leave 5 and 10, and with a minimum of 20 leave 10. The player must
    // have at least one bet.
    const Credits smallest = std::min(view_.machine->minBetSize, std::ranges::max(bets));
    std::erase_if(bets, [smallest](Credits bet) { return bet < smallest; });
    return bets;
}

void StakeControls::setBet(std::size_t index, std::optional<Credits> betSize) {
    currentBetTableElement_ = index;
    // The argument of value_or is evaluated even when betSize is given, so index must be valid in
    // both cases; at throws otherwise.
    betSize_ = betSize.value_or(availableBetSizes().at(index));
    betSizeLabel_->drawValue(betSize_);
    // The listener already sees the new bet. The total is drawn after it, so it also takes in a
    // number of lines that the listener may have set.
    if (betSizeChanged) betSizeChanged();
    totalBetLabel_->drawValue(betSize_ * lines_);
}

void StakeControls::setLines(int lines) {
    lines_ = lines;
    linesLabel_->drawValue(lines);
    totalBetLabel_->drawValue(betSize_ * lines_);
}

std::optional<MaxBet> StakeControls::findMaxBet(int maxLines) const {
    maxBetStep_("doMaxBet");
    // Qualified, because the member of the same name would hide the free function.
    return slots::findMaxBet(view_.screen.user().balance, maxLines, availableBetSizes());
}

// Also called directly when the player chooses to keep playing in the not-enough dialog, so the
// checks belong here and not in the button's handler.
void StakeControls::onMaxBetBtnRelease() {
    maxBetStep_("onMaxBetBtnEvent");
    view_.onSceneTouchListener(stage::TouchPhase::ended);
    if (!view_.screen.userActionEnabled) return;
    if (view_.state.autoSpinModeOn) return view_.spinButton.disableAutoSpin();
    view_.beforeSpin();
    if (view_.state.machineSpinning) return;
    if (view_.screen.user().balance == 0) return view_.handleNotEnoughCoinsForSpin();
    view_.screen.logEvent("Machine_Max_Bet_Btn");
    view_.doMaxBet();
}

StepButton::Config StakeControls::betButton(bool increases) {
    const MachineLayout& layout = view_.options.layout;
    const std::string handler = increases ? "onIncreaseBetBtnTouch" : "onDecreaseBetBtnTouch";
    return {
        .name = increases ? "increaseBetBtn" : "decreaseBetBtn",
        .frameStem = increases ? "But_BET_(plus)" : "But_BET_(minus)",
        .at = increases ? layout.increaseBetBtn : layout.decreaseBetBtn,
        .onEvent =
            [this, handler](stage::TouchPhase phase) {
                betStep_(handler);
                view_.screen.print("BET_BTNS_LOGIC: {}, phase={}", handler, phaseName(phase));
            },
        .onPress =
            [this, increases] {
                view_.screen.playSound(increases ? UniversalSound::betPlusPressed
                                                 : UniversalSound::betMinusPressed);
            },
        .onHolding =
            [this, increases] {
                view_.screen.print("BET_BTNS_LOGIC: in {}",
                                   increases ? "increaseBetBtnEnterFrameListener, holdingIncreaseBetBtn!"
                                             : "decreaseBetBtnEnterFrameListener, holdingDecreaseBetBtn");
            },
        .onTap = [this, increases] { stepBet(increases); },
        .onHold =
            [this, increases] {
                view_.screen.print("BET_BTNS_LOGIC: setting BET SIZE to {}!", increases ? "MAX" : "MIN");
                if (view_.state.autoSpinModeOn) return view_.spinButton.disableAutoSpin();
                // A hold goes straight to an end of the list: with 6 bets, to index 5 or to index
                // 0.
                setBet(increases ? availableBetSizes().size() - 1 : 0);
            },
    };
}

void StakeControls::stepBet(bool up) {
    if (view_.state.autoSpinModeOn) return view_.spinButton.disableAutoSpin();
    view_.screen.logEvent(up ? "Machine_Bet_Increase_Btn" : "Machine_Bet_Decrease_Btn");
    const std::size_t count = availableBetSizes().size();
    // Wraps round at both ends: with 5 bets, up from 4 gives 0, and down from 0 gives (0 + 4) % 5
    // = 4. Adding count - 1 avoids going below zero in an unsigned index.
    setBet((currentBetTableElement_ + (up ? 1 : count - 1)) % count);
}

}  // namespace slots
