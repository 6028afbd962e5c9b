/*
 * Shows what happened to the boats in a spin as a queue of stages over the reels. customUIOnSpin
 * moves the boats, then dialogsEnd reads the result through spin() and queues sinkings, launches,
 * compass and line shows and chests. Longer stages are coroutines added with addTaskStage, while
 * plain dialogs move the queue on themselves through showNextDialog or next. The stages share the
 * fleet and the highlight frames, so some of them clear or restore what an earlier one left
 * behind.
 */
#include "scenes/machine/features/boat_logic.hpp"

#include "content/font_service.hpp"
#include "rules/video/boat_feature.hpp"
#include "scenes/machine/features/show_steps.hpp"
#include "services/sound/sound_loader.hpp"
#include "services/sound/sound_player.hpp"
#include "services/sound/universal_sounds.hpp"

namespace slots {
namespace {

using video::BoatFeature;

constexpr Millis COMPASS_TIME = 2900ms;
constexpr Millis PAIR_TIME = 1000ms;
constexpr Millis START_OVERLAY_TIME = 1750ms;
constexpr int SINKING_FRAME = 2;

constexpr Millis CHEST_SPACING = 1000ms;
constexpr Millis CHEST_SOUND_DELAY = 160ms;
constexpr int OPEN_CHEST_FRAME = 3;
constexpr Millis LABEL_RISE_TIME = 2600ms;
constexpr Millis AFTER_CHESTS = 2000ms;

}  // namespace

BoatLogic::BoatLogic(VideoParts& parts)
    : parts_(parts),
      fleet_(parts),
      symbolAnimation_(parts, fleet_),
      frames_(parts),
      labelFont_(parts.screen.bitmapFont(FontRole::Type2MachineGold100x200)),
      dravelCustomDeathSound_(parts.screen.app.soundLoader->loadSound(parts.pack, "DRAVEL_death.aac")),
      chestOpenSound_(parts.screen.app.soundLoader->loadSound(parts.pack, "DRAVEL_chests_open.wav")) {
    flags.customInserionPoint = true;
    flags.handleLinesShow = false;
    flags.delayToShowFreeSpinsOverlay = 0ms;
    // Winning cells now animate through symbolAnimation_, which takes the boats lying over them
    // into account.
    parts.lineDrawing.setSymbolAnimation(symbolAnimation_);
    step("CUSTOMUI_endOfCreateScene");
}

BoatLogic::~BoatLogic() {
    step("CUSTOMUI_endOfDestroyScene");
    removeRectangles();
}

void BoatLogic::step(std::string_view function) const {
    parts_.screen.app.loggingService->logAppFlowStep(fmt::format("DRAVEL_{}", function));
}

void BoatLogic::endOfEnterScene() {
    step("CUSTOMUI_endOfEnterScene");
}

void BoatLogic::removeRectangles() {
    step("CUSTOMUI_removeRectangles");
    // A timer left from an earlier compass show would otherwise clear the frames of a later one or
    // move the queue on again.
    compassTimer_.cancel();
    frames_.clear();
}

void BoatLogic::customUIOnSpin() {
    step("CUSTOM_UI_customUIOnSpin");
    for (const video::Sailor& sailor : spin().moved) fleet_.move(sailor);
    step("CUSTOM_UI_handleSpinMatrixSubs");
    step("CUSTOM_UI_handleSpinMatrixWilds");
}

void BoatLogic::endOfFreeSpins() {
    step("CUSTOM_UI_endOfFreeSpins");
    // BoatSymbolAnimation skips launchers when it resets cells, so they are rewound here.
    for (ReelSymbol* launcher : getSymbolsByName(parts_.reels, {BoatFeature::LAUNCHER})) launcher->rewind();
    fleet_.clear();
}

// Queues the stages by case. With a pair, queuePair adds compasses, lines, frames and launch, and
// any sinkings follow. Without one, sinkings come first, then the launch, then compasses and
// lines. Chests are added last in both cases.
void BoatLogic::dialogsEnd() {
    step("CUSTOM_UI_handleBonusWins");
    step("CUSTOM_UI_dialogsEnd");
    // openChests sets this delay to zero, and that value must not carry over into the next spin.
    flags.finalStageDelay.reset();
    if (spin().pair) queuePair();
    if (!spin().moved.empty()) queueAttacks();
    if (!spin().pair) {
        if (!spin().launched.empty())
            addTaskStage(parts_, "DRAVEL_CUSTOM_UI_create_sailor_during_free_spins",
                         [this] { return launchBoats(); });
        queueCompassesAndLines();
    }
    if (!spin().chests.empty())
        addTaskStage(parts_, "DRAVEL_CUSTOM_UI_open_chests", [this] { return openChests(); });
}

void BoatLogic::queuePair() {
    queueCompassesAndLines();
    addTaskStage(parts_, "DRAVEL_scatter_win_start", [this] { return framePair(); });
    // A pair that comes while free spins are already running skips the start overlay and goes
    // straight on to the launch.
    if (!parts_.show.doFreeSpin()) {
        parts_.show.beginFreeSpins();
        parts_.dialogs.add("freeSpinsStart", [this] {
            parts_.show.runFreeSpinsStartShow({.time = START_OVERLAY_TIME, .showsPanel = false});
        });
    }
    addTaskStage(parts_, "DRAVEL_CUSTOM_UI__create_sailor", [this] { return launchBoats(); });
}

void BoatLogic::queueAttacks() {
    // Each stage copies its sailor, since it runs after this loop has ended. The boats leave the
    // fleet only in the closing stage, because sink still looks them up there.
    for (const video::Sailor& sailor : spin().sunk)
        addTaskStage(parts_, "DRAVEL_CUSTOM_UI_attack_start", [this, sailor] { return sink(sailor); });
    parts_.dialogs.add("DRAVEL_CUSTOM_UI_attack_dialogsEnd_table_reorder", [this] {
        for (const video::Sailor& sailor : spin().sunk) fleet_.remove(sailor.id);
        parts_.dialogs.showNextDialog();
    });
}

// With a pair or in free spins the lines get a dialog of their own, which holds the queue for the
// spin delay. In other spins they start right away, unless enough compasses are on the grid; then
// the timer in highlightCompasses starts them.
void BoatLogic::queueCompassesAndLines() {
    const Matrix& grid = parts_.show.lastSpinResponse().slotmachineState;
    const bool highlights = grid.getAmountOfElements(BoatFeature::COMPASS) >= video::TRIGGER_SCATTERS;
    if (highlights) parts_.dialogs.add("dravel_compass_scatter_win", [this] { highlightCompasses(); });

    if (spin().pair || parts_.show.doFreeSpin()) {
        // The delay is fixed while queueing, as the capture is evaluated here and not when the
        // dialog runs.
        parts_.dialogs.add("DRAVEL_CUSTOM_UI_lines_show_start", [this, delay = parts_.show.getSpinDelay()] {
            parts_.show.startLinesShow();
            parts_.scope.after(delay, parts_.dialogs.next());
        });
    } else if (!highlights) {
        parts_.show.startLinesShow();
    }
}

void BoatLogic::highlightCompasses() {
    const std::vector<ReelSymbol*> compasses = getSymbolsByName(parts_.reels, {BoatFeature::COMPASS});
    parts_.screen.app.universalSounds->playWin();
    for (ReelSymbol* compass : compasses) compass->sprite()->play();
    frames_.add(compasses);

    // After 2900 ms a pair moves the queue on; without a pair the lines start instead, the queue
    // having moved on already. Compasses are rewound only if there are lines to show. With neither
    // lines nor a pair, the frames stay up past this point.
    compassTimer_ = parts_.scope.after(COMPASS_TIME, [this, compasses] {
        const bool hasLines = !parts_.show.lastSpinResponse().payout.payouts.empty();
        if (hasLines)
            for (ReelSymbol* compass : compasses) compass->rewind();
        if (hasLines || spin().pair) frames_.clear();
        if (spin().pair)
            parts_.dialogs.showNextDialog();
        else
            parts_.show.startLinesShow();
    });
    // Only a pair's show waits for the compasses.
    if (!spin().pair) parts_.dialogs.showNextDialog();
}

stage::Task BoatLogic::framePair() {
    co_await windDownLines(parts_);
    // A harbour that stood in for a boat on a winning line still shows the boat's animation.
    const Matrix& grid = parts_.show.lastSpinResponse().slotmachineState;
    for (int row = 1; row <= ROWS; ++row) {
        // The spin's grid is asked, since the cell itself may show something else by now. Indices
        // start at 1, so REELS is the last reel.
        if (grid.getElement(row, REELS) == BoatFeature::HARBOUR)
            parts_.reels.at(row, REELS).show(symbolName(BoatFeature::HARBOUR));
    }
    frames_.add(getSymbolsByName(parts_.reels, {BoatFeature::LAUNCHER, BoatFeature::HARBOUR}));
    parts_.slotmachineSpecificSounds.playScatter();
    co_await parts_.scope.wait(PAIR_TIME);
}

stage::Task BoatLogic::launchBoats() {
    removeRectangles();
    stage::Handle launcherHasPlayed;
    // All these symbols play side by side. The handle is overwritten on each pass, so the wait
    // below is for the last one started.
    for (ReelSymbol* symbol : getSymbolsByName(parts_.reels, {BoatFeature::HARBOUR, BoatFeature::LAUNCHER})) {
        symbol->rewind();
        launcherHasPlayed = parts_.scope.play(symbol->sprite());
    }
    co_await launcherHasPlayed;
    // The boats are put on the reels only after that wait, when the launch has been seen.
    for (const video::Sailor& sailor : spin().launched) fleet_.launch(sailor);
    if (parts_.show.features().freeSpins.freeSpinsLeft > 0) parts_.freeSpinPanel.showFreeSpinPanel();
}

stage::Handle BoatLogic::playUpTo(ReelSymbol& cell, int symbol, int frame) {
    cell.show(symbolName(symbol));
    cell.sprite()->play();
    // Comparing with >= still succeeds if the sprite passes the frame between two checks.
    return parts_.scope.until([sprite = cell.sprite(), frame] { return sprite->frameNumber() >= frame; });
}

// Takes the sailor by value, because a coroutine lives on past the call and a reference might not
// last through its waits.
stage::Task BoatLogic::sink(video::Sailor sailor) {
    ReelSymbol& monster = parts_.reels.at(sailor.myRow, sailor.myColumn);
    parts_.screen.app.soundPlayer->playEffect(dravelCustomDeathSound_);
    co_await playUpTo(monster, BoatFeature::MONSTER, SINKING_FRAME);
    // A boat must still be registered for this cell. Only its sprite goes here; the fleet entry is
    // removed by the table_reorder dialog once the sinkings are over.
    fleet_.boatAt(sailor.myRow, sailor.myColumn)->sprite()->removeSelf();
    if (monster.sprite()->isPlaying()) co_await parts_.scope.play(monster.sprite());
}

stage::Task BoatLogic::openChests() {
    removeRectangles();
    co_await windDownLines(parts_);
    stage::Handle lastChest;
    Millis delay{};
    // The chests overlap: three of them wait 0, 1000 and 2000 ms before opening. Waiting for the
    // last one started is enough, as it has the longest delay.
    for (const video::Chest& chest : spin().chests) {
        lastChest = parts_.scope.run(openChest(chest, delay));
        delay += CHEST_SPACING;
    }
    co_await lastChest;
    co_await parts_.scope.wait(unlessTesting(parts_, AFTER_CHESTS));
    // Brings back the boats that openChest hid.
    fleet_.showAll();
    flags.finalStageDelay = 0ms;
}

stage::Task BoatLogic::openChest(video::Chest chest, Millis delay) {
    co_await parts_.scope.wait(delay);
    // A chest's cell may have a boat over it or not. A boat would cover the chest, so it stays
    // hidden until every chest is open.
    if (ReelSymbol* boat = fleet_.boatAt(chest.row, chest.column)) boat->sprite()->isVisible = false;
    parts_.scope.after(CHEST_SOUND_DELAY,
                       [this] { parts_.screen.app.soundPlayer->playEffect(chestOpenSound_); });
    ReelSymbol& cell = parts_.reels.at(chest.row, chest.column);
    co_await playUpTo(cell, BoatFeature::CHEST, OPEN_CHEST_FRAME);
    // Holds the chest on its open frame instead of letting the animation run on.
    cell.sprite()->pause();
    raiseLabel(chest, cell.sprite()->localToContent() + Point{0, -0.02 * CH});
}

void BoatLogic::raiseLabel(const video::Chest& chest, Point from) {
    stage::Group& layer = *parts_.layers.overControls;
    // The starting point comes in content coordinates and has to be converted to those of the
    // layer that holds the label.
    const CounterPtr label = parts_.screen.addCounter(layer, {.name = "chestLabel",
                                                              .font = labelFont_,
                                                              .at = layer.contentToLocal(from),
                                                              .maxWidth = fromArt(300),
                                                              .charSize = fromArt(70, 140)});
    label->drawText(fmt::format("x{}", chest.multiplier));
    // The callback keeps its own copy of label, as this function returns before the tween has
    // ended.
    parts_.scope.tween(label, {.y = -0.1 * CH}, unlessTesting(parts_, LABEL_RISE_TIME)).then([label] {
        label->removeSelf();
    });
}

}  // namespace slots
