/*
 * Takes the player from a finished spin to the bonus scene and settles the win on return. leave
 * fetches the outcome before it replaces the scenes, so the bonus scene receives a result that is
 * already decided. leave does not advance the dialog queue; comeBack does, either directly or
 * after the result overlay has been answered.
 */
#include "scenes/machine/classic/bonus_trip.hpp"

#include "scenes/machine/common/machine_view.hpp"
#include "scenes/routes/bonus_game.hpp"
#include "scenes/routes/bonus_result.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/spin/bonus_game_service.hpp"
#include "stage/scene_manager.hpp"
#include "stage/shapes.hpp"

namespace slots {
namespace {

constexpr Millis MUSIC_DELAY = 100ms;
constexpr Millis RESULT_DELAY = 150ms;
constexpr Millis RESULT_FADE = 400ms;
// Counted from the button's release and 10 ms longer than RESULT_FADE, so the queue moves on after
// a fade of that length has ended.
constexpr Millis RESULT_GONE = 410ms;

}  // namespace

void BonusTrip::addStages() {
    // Two stages share one name: this one sets the pane's alpha and goes on at once, the next one
    // holds the queue for the whole trip.
    view_.dialogs.add("bonusGame", [this] {
        view_.glassPane.node()->alpha = PANE_BLOCKING_ALPHA;
        view_.dialogs.showNextDialog();
    });
    view_.dialogs.add("bonusGame", [this] { leave(); });
}

void BonusTrip::leave() {
    Screen& screen = view_.screen;
    screen.step("runBonusGame");
    screen.logEvent("Machine_Showing_Bonus_Game");
    const SpinResponse& spin = *view_.lastSpinResponse;
    const BonusGameRequest request{.machineNum = view_.machine->machineNum,
                                   .totalBet = view_.lastSpinParams.totalBet(),
                                   .gainedUsingMaxBet = spin.spinWasMadeUsingMaxBet,
                                   .bonusSymbols = spin.payout.bonusSymbols,
                                   .lucky = spin.luckySpin};
    BonusGameOutcome outcome = screen.app.bonusGameService->getBonusGameResults(request);
    screen.print("MACHINE: Playing bonus game with results = {}", describe(outcome));
    view_.clearWinShow();
    screen.app.scenes.removeAll();
    screen.gotoScene(BonusGameRoute{view_.machine->classic.bonusGameScene},
                     {.pack = view_.pack,
                      .outcome = std::move(outcome),
                      .totalBet = request.totalBet,
                      .gainedUsingMaxBet = request.gainedUsingMaxBet});
}

void BonusTrip::comeBack(const BonusGameResult& result) {
    view_.state.bonusGameAvailableAndNotYetPlayed = false;
    // leave cleared the win show, so the spin's lines are started again if it paid anything.
    if (view_.lastWin() > 0) view_.startLinesShow();
    // Added before countBalance, so that the count ends at a balance that includes the win.
    view_.screen.app.userFacadeService->addCredits(result.win());
    view_.countBalance();
    view_.doubleButton.setEnabledDoubleBtn(view_.doubleButton.shouldEnableDoubleBtn());

    // A list that holds only a saved pick still gets its overlay.
    if (result.arrayOfCoefficients.empty() && result.win() == 0) return view_.dialogs.showNextDialog();
    view_.slotmachineSpecificSounds.scheduleBackgroundPlay(MUSIC_DELAY);
    view_.scope.run(displayBonusGameResult(result)).then(view_.dialogs.next());
}

// Takes the result by value, because a coroutine's reference parameter could dangle once the
// caller has gone on during a wait.
stage::Task BonusTrip::displayBonusGameResult(BonusGameResult result) {
    Screen& screen = view_.screen;
    screen.step("displayBonusGameResult");
    co_await view_.scope.wait(RESULT_DELAY);

    screen.step("displayBonusGameResult_timer1");
    screen.logEvent("Machine_Showing_Bonus_Game_Result");
    // Created before the overlay so that the button's callback can hold a copy; completing it
    // resumes the coroutine below.
    const stage::Handle answered = view_.scope.pending();
    screen.app.scenes.showOverlay(BONUS_RESULT_OVERLAY,
                                  {.machine = view_.machine,
                                   .result = std::move(result),
                                   .onGoBackToGameBtnRelease = [answered] { answered.complete(); }},
                                  {stage::Effect::fade, RESULT_FADE, true});
    co_await answered;

    screen.step("onGoBackToGameBtnRelease");
    view_.glassPane.onOverlayClose();
    co_await view_.scope.wait(RESULT_GONE);
    screen.step("onGoBackToGameBtnRelease_timer1");
}

}  // namespace slots
