/*
 * Fills the places of the lobby controls in an app of one machine with an install button, a way to
 * the wheel and a time bonus display. The constructor builds all the nodes, and enterScene then
 * starts what moves: the countdown and the swapping label. Touches on either button pass through
 * the machine's own touch handling before they can act.
 */
#include "scenes/machine/video/separate_machine_ui.hpp"

#include "content/build_constants.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"
#include "scenes/machine/common/machine_view.hpp"
#include "scenes/routes/install_app.hpp"
#include "scenes/routes/wheel.hpp"
#include "stage/scene_manager.hpp"
#include "widgets/label_swap.hpp"

namespace slots {

namespace {

constexpr auto COMPONENT = "SEPARATE_MACHINE_UI";

}  // namespace

// Off iPhone installs are rewarded. This one flag picks the label frames, decides whether the
// label swaps, and is passed on to the install overlay.
SeparateMachineUi::SeparateMachineUi(MachineView& view)
    : view_(view), areInstallsRewarded_(!view.screen.app.platform.device.isIphoneOs()) {
    Screen& screen = view.screen;
    const auto& layout = view.options.layout;
    const stage::ImageSheet sheet =
        screen.getImageSheet(screen.app.constants.ACTIVE_PROJECT, "separateMachineGraphics");
    addButton("getBtn", sheet, "But_(_", layout.maxBetBtn, [this] { showInstallApp(); });
    addButton("bonusBtn", sheet, "But_(Bonus_", layout.lobbyBtn, [this] { leaveForWheel(); });

    stage::Group& layer = *view.layers.counters;
    // Two frames for swapLabel to alternate between, or a single one when there is no reward to
    // announce.
    stage::Sequence labels;
    labels.frames = areInstallsRewarded_
                        ? std::vector{sheet.frame("L_Get1000_01"), sheet.frame("L_InstallApp_01")}
                        : std::vector{sheet.frame("L_OurGames_01")};
    getBtnLabelSprite_ = layer.addSprite(std::vector{labels}, layout.maxBetBtn);

    layer.addImage(sheet.frame("clock"), layout.levelLabel);  // on the star that has no level to show
    const Point at = layout.experienceLabel;
    // The three nodes share one position, as they are alternative states of the same display.
    const TimeBonusDisplay::Nodes nodes{
        .countdown = screen.addCounter(layer, {.name = "timeBonusLabel",
                                               .font = screen.bitmapFont("yellow"),
                                               .at = at,
                                               .maxWidth = fromArt(400)}),
        .ready = layer.addImage(sheet.frame("L_-Ready_01"), at),
        .offline = layer.addImage(sheet.frame("label_offline"), at)};
    nodes.ready->name = "timeBonusGetBonusLabel";
    nodes.offline->name = "timeBonusGetBonusLabelOffline";
    // The display needs its nodes at construction, so it is optional and filled only now.
    // enterScene relies on it being there.
    timeBonus_.emplace(screen, COMPONENT, nodes);
    timeBonus_->prepare();
}

void SeparateMachineUi::addButton(const std::string& name, const stage::ImageSheet& sheet,
                                  const std::string& frameStem, Point at, Callback action) {
    // The stem is completed to a pair of frames: "But_(Bonus_" becomes "But_(Bonus_off)_01" at
    // rest and "But_(Bonus_on)_01" when pressed.
    const auto button = view_.layers.controls->add<stage::Button>(sheet.frame(frameStem + "off)_01"),
                                                                  sheet.frame(frameStem + "on)_01"));
    button->name = name;
    button->setPosition(at);
    // "getBtn" becomes "SEPARATE_MACHINE_UI_onGetBtnEvent". The name must not be empty, and
    // toupper returns an int, so {:c} is needed to print a letter and not a number.
    const std::string step =
        fmt::format("{}_on{:c}{}Event", COMPONENT, std::toupper(name.front()), name.substr(1));
    button->onEvent = [this, name, step, action = std::move(action)](const stage::TouchEvent& event) {
        view_.screen.app.loggingService->logAppFlowStep(step);
        // The machine hears of each phase, including those that the check below drops.
        view_.onSceneTouchListener(event.phase);
        if (event.phase == stage::TouchPhase::began) view_.screen.playSound(UniversalSound::buttonPressed);
        if (event.phase != stage::TouchPhase::ended || !view_.sideButtons.acceptsRelease()) return;
        view_.screen.logEvent(fmt::format("{}_{}", COMPONENT, name));
        action();
    };
    // Listed with the machine's other buttons, so that a starting spin disables this one too.
    view_.buttonsToDisableWhenSpinStarts.push_back(button);
}

void SeparateMachineUi::enterScene() {
    timeBonus_->follow();
    // The label has just one frame in this case, so there is nothing to swap.
    if (!areInstallsRewarded_) return;
    getBtnLabelSprite_->alpha = 1;
    view_.scope.every(LABEL_SWAP_PERIOD, [&scope = view_.scope, label = getBtnLabelSprite_] {
        scope.run(swapLabel(scope, label));
    });
}

void SeparateMachineUi::showInstallApp() {
    // The callback lets the balance on screen catch up with credits that changed while the overlay
    // was up.
    view_.glassPane.openOverlay(
        INSTALL_APP_OVERLAY,
        {view_.pack.version, areInstallsRewarded_, view_.scope.guard([this] { view_.countBalance(); })},
        {.opener = "showInstallApp", .component = COMPONENT});
}

void SeparateMachineUi::leaveForWheel() {
    // The machine is no longer played from here on, as when the lobby button leaves it: the scene change
    // cancels a touch that holds Spin, and that must not start a spin on the way out.
    view_.screen.userActionEnabled = view_.state.inThisSceneNow = false;
    view_.screen.app.scenes.gotoScene(VIDEO_WHEEL_SCENE, {});
}

}  // namespace slots
