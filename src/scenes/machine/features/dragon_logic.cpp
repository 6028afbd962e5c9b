/*
 * Turns the result of a spin into a row of shows. substituteSymbol marks symbols on the reels,
 * dialogsEnd reads the spin's DragonSpin and adds a stage for each thing that happened, and
 * customInserionPointEnd adds the opening show when it is armed. The stages are coroutines that
 * drive the keeper, the wheel and the scatter frames. spin() throws when there is no dragon data,
 * so stages that use it are added only after dialogsEnd has found some.
 */
#include "scenes/machine/features/dragon_logic.hpp"

#include <utility>

#include "rules/video/dragon_feature.hpp"
#include "scenes/machine/features/show_steps.hpp"

namespace slots {
namespace {

using video::DragonFeature;
using video::KeeperTurn;

constexpr int SCATTER = 10;
constexpr Millis FRAME_FADE_IN_TIME = 1000ms;
constexpr Millis FRAME_FADE_OUT_TIME = 500ms;

// DragonSet keeps a reference to its dressing, so these must be objects that outlive it, not
// temporaries.
constexpr DragonDressing CRYSTALS{.markSuffix = "_blue",
                                  .lifeFrame = "crystal",
                                  .appearStage = "win_show_center_frame",
                                  .openingStage = "win_start_shoot",
                                  .guardStage = "win_shoot",
                                  .burnTime = 1300ms,
                                  .hasWand = false};
constexpr DragonDressing CAGE{.markSuffix = "_magic_wand",
                              .lifeFrame = "lock",
                              .appearStage = "win_show_cage_and_center_frame",
                              .openingStage = "win_start_shake_cage",
                              .guardStage = "win_shake_cage",
                              .burnTime = 750ms,
                              .hasWand = true};

bool isCaged(const VideoParts& parts) {
    return parts.machine.video.keeper == DragonKeeper::Cage;
}

}  // namespace

stage::Handle DragonSymbolAnimation::windDown(ReelSymbol& symbol) {
    // The held symbol is passed over here, so it keeps both its animation and its mark.
    if (&symbol == dontStopAnimation || !symbol.sprite()->isPlaying()) return {};
    return SymbolWinAnimation::windDown(symbol).then([&symbol] { showPlain(symbol); });
}

void DragonSymbolAnimation::reset(ReelSymbol& symbol) {
    SymbolWinAnimation::reset(symbol);
    showPlain(symbol);
}

// set_ is built before keeper_ and wheel_, which are both given it. The dressing and the keeper
// are chosen by the same test and must stay a matching pair.
DragonLogic::DragonLogic(VideoParts& parts)
    : parts_(parts),
      set_(parts, isCaged(parts) ? CAGE : CRYSTALS),
      keeper_(isCaged(parts) ? makeCagedKeeper(set_) : makeCrystalKeeper(set_)),
      wheel_(set_),
      symbolAnimation_(parts),
      frames_(parts),
      // The cage also shakes, unseen and unheard, after the first spin of a visit.
      openingArmed_(isCaged(parts)) {
    flags.panelControl = true;
    parts.lineDrawing.setSymbolAnimation(symbolAnimation_);
    set_.step("endOfCreateScene");
}

DragonLogic::~DragonLogic() {
    set_.step("endOfDestroyScene");
    removeRectangles();
}

void DragonLogic::endOfEnterScene() {
    set_.step("endOfEnterScene");
}

void DragonLogic::removeRectangles() {
    set_.step("removeRectangles");
    frames_.clear();
}

void DragonLogic::customUIOnSpin() {
    parts_.screen.app.loggingService->logAppFlowStep("MAGIC_DRAGON_CUSTOM_UI_handleMatrix");
    set_.step("CUSTOM_UI_getRandomElement");
    set_.step("getSpecialPayouts");
}

void DragonLogic::mark(ReelSymbol& symbol) const {
    symbol.show(symbol.myName() + std::string(set_.dressing.markSuffix));
}

void DragonLogic::substituteSymbol(ReelSymbol& symbol, int reel, int fillIndex) {
    set_.step("substituteSymbol");
    const std::optional<int> marked = spin().markedSymbol;
    if (reel != DragonFeature::MARKED_REEL || !marked || !symbol.shows(*marked)) return;
    mark(symbol);

    // fillIndex runs against the row numbers: if ROWS is 3, index 1 is row 3 and index 3 is row 1.
    const bool startsWheel = spin().wheel && ROWS + 1 - fillIndex == DragonFeature::WHEEL_ROW;
    // Without a wand this symbol plays on through the wheel, so windDown has to spare it until
    // showWheel clears the pointer.
    if (startsWheel && !set_.dressing.hasWand) symbolAnimation_.dontStopAnimation = &symbol;
}

void DragonLogic::addStage(std::string_view name, stage::Task (DragonLogic::*show)()) {
    addTaskStage(parts_, fmt::format("MAGIC_DRAGON_scatter_{}", name),
                 [this, show] { return (this->*show)(); });
}

void DragonLogic::dialogsEnd() {
    set_.step("dialogsEnd");
    // Cleared for each spin, or the 0ms that a stage set last time would carry over.
    flags.finalStageDelay.reset();
    const std::optional<video::DragonSpin>& dragon = parts_.show.features().dragon;
    flags.handleWinLabel = dragon && dragon->wheel;
    if (!dragon) return;

    if (parts_.show.lastSpinResponse().slotmachineState.getAmountOfElements(SCATTER) >=
        video::TRIGGER_SCATTERS)
        addStage("win", &DragonLogic::showScatters);
    if (dragon->turn == KeeperTurn::Opens) {
        openingArmed_ = true;
        addStage(set_.dressing.appearStage, &DragonLogic::showFeature);
    }
    if (dragon->wheel) addStage("show_wheel", &DragonLogic::showWheel);
    if (dragon->keeperWasPresent()) addStage(set_.dressing.guardStage, &DragonLogic::showGuardedSpin);
    if (dragon->turn == KeeperTurn::Ends) addStage("end_of_free_spins", &DragonLogic::showEnd);
}

void DragonLogic::customInserionPointEnd() {
    // exchange disarms as it reads, so one arming adds one opening however often this is called,
    // until another Opens turn arms it again.
    if (std::exchange(openingArmed_, false)) addStage(set_.dressing.openingStage, &DragonLogic::showOpening);
}

stage::Task DragonLogic::afterLines() {
    co_await parts_.scope.wait(parts_.show.getSpinDelay());
    co_await windDownLines(parts_);
}

stage::Task DragonLogic::showScatters() {
    set_.step("dialogsEnd_play_scatters");
    set_.step("getSymbolsByName");
    // On an opening turn the lives are set before the scatters play: the caged keeper's locks sit
    // in a group that is still transparent, so they are in place when the cage drops. Otherwise
    // they change afterwards, once a returning keeper is back.
    if (spin().turn == KeeperTurn::Opens) keeper_->showLives(spin().livesAfterScatters);
    const bool hasLines = !parts_.show.lastSpinResponse().payout.payouts.empty();
    co_await parts_.scope.wait(hasLines ? parts_.show.getSpinDelay() : Millis{});
    parts_.slotmachineSpecificSounds.playScatter();
    co_await windDownLines(parts_);
    co_await playScatters();

    if (spin().turn == KeeperTurn::Returns) {
        co_await keeper_->comeBack();
        flags.finalStageDelay = 0ms;
    }
    if (spin().turn != KeeperTurn::Opens) keeper_->showLives(spin().livesAfterScatters);
}

stage::Task DragonLogic::playScatters() {
    const Matrix& grid = parts_.show.lastSpinResponse().slotmachineState;
    std::vector<ReelSymbol*> marked;
    for (int row = 1; row <= ROWS; ++row) {
        if (spin().markedSymbol != SCATTER || grid.getElement(row, DragonFeature::MARKED_REEL) != SCATTER)
            continue;
        marked.push_back(&parts_.reels.at(row, DragonFeature::MARKED_REEL));
        // Marked scatters are shown plain while the frames play and get their mark back below.
        // With markedSymbol 10 and a 10 in row 2 of the marked reel, the symbol in that row is
        // switched and restored.
        showPlain(*marked.back());
    }

    const std::vector<ReelSymbol*> scatters = getSymbolsByName(parts_.reels, {SCATTER});
    co_await frames_.play(scatters);
    for (ReelSymbol* scatter : marked) mark(*scatter);
    removeRectangles();
}

stage::Task DragonLogic::showFeature() {
    // Undoes the last ending, which left the panel on its burn sequence and, with the caged
    // keeper, transparent too.
    set_.freeSpinsPanel->setSequence("stop");
    set_.freeSpinsPanel->alpha = 1;
    co_await parts_.scope.tween(set_.centerFrame, {.alpha = 1}, unlessTesting(parts_, FRAME_FADE_IN_TIME));
    set_.step("center_frame_shown");
    co_await keeper_->appear();
}

stage::Task DragonLogic::showOpening() {
    parts_.glassPane.hide();
    if (!parts_.testSpins()) co_await keeper_->hold();
    flags.finalStageDelay = 0ms;
}

stage::Task DragonLogic::showWheel() {
    co_await afterLines();
    parts_.glassPane.hide();
    // This is the cell that substituteSymbol tested for, so the wheel gets the very symbol that
    // may be held. The hold ends only after the run.
    co_await wheel_.run(spin().wheel.value(),
                        &parts_.reels.at(DragonFeature::WHEEL_ROW, DragonFeature::MARKED_REEL));
    symbolAnimation_.dontStopAnimation = nullptr;
    set_.step("finishBonusWin");
    if (spin().wheel->lives() > 0) keeper_->showLives(spin().livesAfterWheel);
}

stage::Task DragonLogic::showGuardedSpin() {
    parts_.glassPane.hide();
    co_await afterLines();
    if (spin().turn != KeeperTurn::Holds) {
        // The count before the loss is also the number of the life that goes: with livesAfterWheel
        // 3, the keeper takes lives_.at(2). It has to be at least 1 here. showLives then sets the
        // final count.
        co_await keeper_->loseLife(spin().livesAfterWheel);
        keeper_->showLives(spin().lifeCount);
        if (spin().turn == KeeperTurn::Leaves) co_await keeper_->leave();
    } else if (!parts_.testSpins()) {
        co_await keeper_->hold();
    }
    flags.finalStageDelay = 0ms;
}

stage::Task DragonLogic::showEnd() {
    parts_.glassPane.hide();
    co_await afterLines();
    co_await keeper_->endShow();
    parts_.scope.tween(set_.centerFrame, {.alpha = 0}, FRAME_FADE_OUT_TIME);
    flags.finalStageDelay = 0ms;
}

}  // namespace slots
