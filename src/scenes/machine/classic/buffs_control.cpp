/*
 * Keeps the boost and charm selection, which lives in the shared userUI, in step with stock, lamps
 * and spin requests. The panel's callbacks write the selection and refresh the lamps; addTo copies
 * it into a request before the spin, and charge takes the used items from stock afterwards. Asking
 * whether a boost or charm is selected also clears one whose stock is gone, so these questions
 * change shared state. A release of the button toggles the panel and leaves the button disabled
 * until a callback of the panel enables it.
 */
#include "scenes/machine/classic/buffs_control.hpp"

#include "scenes/machine/classic/classic_layout.hpp"
#include "scenes/machine/common/machine_view.hpp"
#include "scenes/routes/buffs.hpp"
#include "stage/button.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

constexpr Millis SLIDE_TIME = 200ms;

stage::ImagePtr addLamp(MachineView& view, std::string name, std::string_view frame, Point at) {
    stage::ImagePtr lamp =
        view.layers.controls->addImage(view.imageSheet.frame(frame), at, fromArt(120, 120));
    lamp->name = std::move(name);
    lamp->isTouchable = false;
    return lamp;
}

// Clears a selection without stock and tells whether one remains: with stock 1 it stays, with
// stock 0 it becomes empty and the result is false. An empty selection never looks into the stock.
template <class Kind>
bool keepIfInStock(std::optional<Kind>& selected, const auto& stock) {
    if (selected && stock[*selected] <= 0) selected.reset();
    return selected.has_value();
}

/// `word` is "Boost" or "Charm", and `parameter` the same in lower case.
template <class Kind>
void announce(const Screen& screen, std::optional<Kind> kind, std::string_view word, std::string parameter) {
    // The press sounds for selecting and unselecting alike; the second sound is added only when
    // something was selected.
    screen.playSound(UniversalSound::buttonPressed);
    if (kind) {
        screen.playSound(UniversalSound::buffsOverlayBtnPressed);
        screen.logEvent(fmt::format("Machine_{}_Selected", word),
                        {{std::move(parameter), typeNumber(*kind)}});
    } else {
        screen.logEvent(fmt::format("Machine_{}_UnSelected", word));
    }
    screen.print("BUFFS: {} selected - {}", word, kind ? std::to_string(typeNumber(*kind)) : "none");
}

}  // namespace

BuffsControl::BuffsControl(MachineView& view)
    : view_(view),
      step_(*view.screen.app.loggingService, "BUFFS_LOGIC"),
      buffsBtn_(view.addButton("buffsBtn", "But_Buffs", CLASSIC_LAYOUT.buffsBtn, fromArt(300, 160))),
      spinRedBtn_(addLamp(view, "spinRedBtn", "But_Red(B)_01", CLASSIC_LAYOUT.spinRedBtn)),
      spinGreenBtn_(addLamp(view, "spinGreenBtn", "But_Green(B)_01", CLASSIC_LAYOUT.spinGreenBtn)) {
    buffsBtn_->onEvent = [this](const stage::TouchEvent& event) {
        step_("onBuffsBtnEvent");
        if (!view_.screen.userActionEnabled) return;
        if (event.phase == stage::TouchPhase::began) view_.screen.playSound(UniversalSound::buttonPressed);
        if (event.phase == stage::TouchPhase::ended) onBuffsBtnRelease();
    };
    // The selection may be older than this object, since it is kept in the shared record, so the
    // lamps are set from it at once.
    updateBuffs();
}

void BuffsControl::addTo(SpinRequest& request) {
    const UserUiState& selection = view_.screen.app.shared.userUI;
    if (isSomeBoostSelected()) request.boostType = selection.boostSelected;
    if (isSomeCharmSelected()) request.charmType = selection.charmSelected;
}

// Goes by the request and not by the selection, so it takes exactly what the spin carried. If the
// stock falls from 1 to 0, updateBuffs then drops that selection and hides its lamp, unless free
// spins are left.
void BuffsControl::charge(const SpinRequest& request) {
    UserRecord& user = view_.screen.app.shared.user;
    if (request.boostType) --user.boosts[*request.boostType];
    if (request.charmType) --user.charms[*request.charmType];
    updateBuffs();
}

void BuffsControl::updateBuffs() {
    step_("updateBuffs");
    // This also skips the stock checks, so a used-up selection stays until another caller, such as
    // addTo, asks for it.
    if (view_.state.freeSpinsLeft > 0) return;
    spinGreenBtn_->isVisible = isSomeCharmSelected();
    spinRedBtn_->isVisible = isSomeBoostSelected();
}

void BuffsControl::closeOverlay() {
    if (isOverlayShown()) view_.screen.app.scenes.hideOverlay({stage::Effect::slideDown, SLIDE_TIME});
}

bool BuffsControl::isSomeBoostSelected() {
    step_("isSomeBoostSelected");
    return keepIfInStock(view_.screen.app.shared.userUI.boostSelected, view_.screen.user().boosts);
}

bool BuffsControl::isSomeCharmSelected() {
    step_("isSomeCharmSelected");
    return keepIfInStock(view_.screen.app.shared.userUI.charmSelected, view_.screen.user().charms);
}

bool BuffsControl::shouldEnableBuffsBtn() const {
    step_("shouldEnableBuffsBtn");
    // A finger held into the show must not put the panel in the place of an overlay that the queue waits for.
    return view_.isIdle() && view_.state.shouldEnableButtons();
}

bool BuffsControl::isOverlayShown() const {
    return view_.screen.app.scenes.overlayName() == BUFFS_OVERLAY.name;
}

void BuffsControl::onBuffsBtnRelease() {
    // During auto spin the release only ends auto spin; the panel needs another press.
    if (view_.state.autoSpinModeOn) return view_.spinButton.disableAutoSpin();
    if (!shouldEnableBuffsBtn()) return;
    // Keeps a second release from toggling the panel in mid-slide. The entered or exited callback
    // decides when the button works again.
    buffsBtn_->setEnabled(false);
    isOverlayShown() ? closeOverlay() : openOverlay();
}

void BuffsControl::openOverlay() {
    Screen& screen = view_.screen;
    // Both are called for their side effect: selections without stock are dropped before the panel
    // opens.
    isSomeCharmSelected();
    isSomeBoostSelected();

    BuffsOverlayParams params{.machine = view_.machine};
    params.onCharmSelected = [this, &screen](std::optional<Charm> charm) {
        step_("onSelectCharm");
        screen.app.shared.userUI.charmSelected = charm;
        announce(screen, charm, "Charm", "charm");
        // Comes after the write, because the lamps are set from the shared selection.
        updateBuffs();
    };
    params.onBoostSelected = [this, &screen](std::optional<Boost> boost) {
        step_("onSelectBoost");
        screen.app.shared.userUI.boostSelected = boost;
        announce(screen, boost, "Boost", "boost");
        updateBuffs();
    };
    params.enteredOverlayBuffsScene = [this] {
        step_("enteredOverlayBuffsScene");
        buffsBtn_->setEnabled(true);
    };
    // The button's own handler refuses while another overlay has switched input off.
    params.exitedOverlayBuffsScene = screen.scene().lifetime.guard([this] {
        step_("exitedOverlayBuffsScene");
        buffsBtn_->setEnabled(view_.state.shouldEnableButtons());
    });
    params.isUserActionEnabled = [this] { return view_.isIdle(); };
    params.onBuffsBuyMoreBtnRelease = [this, &screen] {
        screen.step("onBuffsBuyMoreBtnRelease");
        view_.sideButtons.showStore(StorePage::charms);
    };
    screen.app.scenes.showOverlay(BUFFS_OVERLAY, std::move(params), {stage::Effect::fromBottom, SLIDE_TIME});
    screen.logEvent("Machine_Buffs_Btn");
}

}  // namespace slots
