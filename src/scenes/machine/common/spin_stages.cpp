/*
 * Tests what the last spin has earned and queues the matching shows in the view's dialogs. The add
 * methods only store a closure; the work is done when the queue reaches it, and it reads the
 * view's last spin at that moment, so that data has to stay in place until the queue is through.
 * Each stage before the final one must hand over to the next dialog when it is done, or the queue
 * would stop there.
 */
#include "scenes/machine/common/spin_stages.hpp"

#include <algorithm>

#include "content/build_constants.hpp"
#include "platform/dialogs.hpp"
#include "platform/platform.hpp"
#include "scenes/machine/common/machine_view.hpp"
#include "scenes/routes/jackpot.hpp"
#include "services/jackpot_service.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/social/rate_app_service.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

constexpr Credits SMALLEST_MEGA_WIN = 200;
constexpr Millis JACKPOT_ENTRY = 3200ms;
// Position of Yes in the button list that runRateUsDialog passes, counted from 0. The two must
// change together.
constexpr std::size_t YES_BUTTON = 1;

// Goes by the order of level.machines: with machines 1, 2, 3 and old machines 1, 2 it returns 3.
// When several are new, the first one is returned.
std::optional<int> firstNewMachine(const NewLevel& level) {
    for (const int machine : level.machines)
        if (std::ranges::count(level.oldMachines, machine) == 0) return machine;
    return std::nullopt;
}

}  // namespace

// With SEPARATE_MACHINE newLevel_ stays null, and runChangeLevelShow uses it unchecked, so
// addChangeLevel is only for the other builds.
SpinStages::SpinStages(MachineView& view)
    : view_(view),
      fiveOfAKind_(view),
      newLevel_(view.screen.app.constants.SEPARATE_MACHINE ? nullptr : std::make_unique<NewLevelPanel>(view)),
      megaWin_(view) {}

// Defined here because the header only declares NewLevelPanel, and unique_ptr needs the complete
// type to delete it.
SpinStages::~SpinStages() = default;

bool SpinStages::isMegaWin(int totalBets) const {
    // The fixed minimum keeps small stakes from counting as mega wins: a total bet of 10 with
    // totalBets 15 gives 150, so 200 applies, while a total bet of 50 gives 750. Reaching the
    // limit exactly is enough.
    return view_.lastWin() >= std::max(view_.lastSpinParams.totalBet() * totalBets, SMALLEST_MEGA_WIN);
}

bool SpinStages::isFiveOfAKind() const {
    return !view_.screen.user().settings.fastPlayOn &&
           std::ranges::any_of(view_.lastSpinResponse->payout.payouts,
                               [](const LinePayout& line) { return line.elements.size() == REELS; });
}

void SpinStages::addJackpot() {
    view_.dialogs.addCongratulation("jackpot", [this] { runJackpotShow(); });
}

void SpinStages::addMegaWin() {
    view_.dialogs.addCongratulation(
        "megaWin", [this] { view_.scope.run(megaWin_.show(view_.lastWin())).then(view_.dialogs.next()); });
}

void SpinStages::addFiveOfAKind() {
    view_.dialogs.addCongratulation(
        "fiveOfAKind", [this] { view_.scope.run(fiveOfAKind_.show()).then(view_.dialogs.next()); });
}

// The options move into the closure, as the show runs long after the caller has returned.
void SpinStages::addChangeLevel(NewLevelOptions options) {
    view_.dialogs.addCongratulation("changeLevel",
                                    [this, options = std::move(options)] { runChangeLevelShow(options); });
}

void SpinStages::addRateUsIfDue() {
    const UserRecord& user = view_.screen.user();
    // Equality makes the dialog due on one spin count only: with rateUsSpin 50 it is queued at 50
    // total spins, and no longer at 51.
    if (!user.settings.gotBonusForRateApp && user.totalSpins == user.rateUsSpin)
        view_.dialogs.add("rateUsSpin", [this] { runRateUsDialog(); });
}

// To be queued last, since its closure does not itself pass on to a next dialog as the other
// stages do.
void SpinStages::addFinalStage() {
    view_.dialogs.add("finalStageOfShow", [this] { view_.finalStageOfShow(); });
    view_.screen.print("MACHINE: DIALOGS TOTAL = {}", view_.dialogs.size());
}

void SpinStages::runJackpotShow() {
    Screen& screen = view_.screen;
    screen.step("runJackpotShow");
    view_.glassPane.show(PANE_DIMMING_ALPHA);
    screen.playSound(UniversalSound::fiveOfAKind);
    // Won, credited and counted before the overlay opens, so the payment does not depend on how
    // the overlay ends.
    const Credits jackpot = screen.app.jackpotService->winJackpot();
    screen.app.userFacadeService->addCredits(jackpot);
    view_.countBalance();

    const auto afterJackpotShow = [this](Millis exitTime) {
        view_.screen.step("afterJackpotShow");
        // The pane and the queue wait for exitTime, so the next dialog does not start before that
        // time has passed.
        view_.scope.after(exitTime, [this] {
            view_.screen.step("afterJackpotShow_timer1");
            view_.glassPane.hide();
            view_.dialogs.showNextDialog();
        });
    };
    screen.step("showJackpotOverlay");
    screen.app.scenes.showOverlay(JACKPOT_OVERLAY,
                                  {.machineLogicalName = view_.machine->logicalName,
                                   .jackpotWon = jackpot,
                                   .functionToCallOnExit = view_.scope.guard(afterJackpotShow)},
                                  {stage::Effect::fromTop, JACKPOT_ENTRY, true});
    screen.logEvent("Machine_Showing_Jackpot_Overlay");
}

void SpinStages::runChangeLevelShow(const NewLevelOptions& options) {
    view_.screen.step("runChangeLevelShow");
    const SpinResponse& spin = *view_.lastSpinResponse;
    view_.screen.logEvent("User_Achieved_Level", {{"level", fmt::format("{:04}", spin.level)}});
    const NewLevel& level = *spin.newLevel;
    // A longer list than before means that a machine was unlocked: 4 old and 5 current ones, for
    // example. Otherwise fill gets no machine.
    const bool showsNewMachine = options.showsNewMachine && level.oldMachines.size() < level.machines.size();
    // The new machine's status points may have raised the status; the button follows only with its picture.
    if (showsNewMachine) view_.sideButtons.recreateVipBtn();
    newLevel_->fill(spin, options.maxLinesShown, showsNewMachine ? firstNewMachine(level) : std::nullopt);
    view_.scope.run(newLevel_->show(options.beforeShrinking, options.endOfNewLevelDialog))
        .then(view_.dialogs.next());
}

void SpinStages::runRateUsDialog() {
    Screen& screen = view_.screen;
    screen.step("runRateUsDialog");
    screen.app.userFacadeService->refresh();
    platform::Dialogs& alerts = screen.app.platform.dialogs;
    const auto onAnswer = [this, &screen](std::size_t button) {
        screen.step("runRateUsDialog_nativeAlertListener");
        // Other answers need nothing more, as the queue moves on through the wait for the alert to
        // disappear.
        if (button != YES_BUTTON) return;
        screen.app.rateAppService->rateApp(screen.scene().lifetime.guard([this] { view_.countBalance(); }));
    };
    alerts.showAlert({screen.getText("rateUsDialogHeading"),
                      screen.getText("rateUsDialogBody"),
                      {screen.getText("rateUsDialogNo"), screen.getText("rateUsDialogYes")}},
                     view_.scope.guard(onAnswer));
    // Not in the answer's callback: an alert can also go away without one.
    view_.scope.until([&alerts] { return alerts.current() == nullptr; }).then(view_.dialogs.next());
}

}  // namespace slots
