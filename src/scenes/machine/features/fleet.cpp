/*
 * Keeps one boat per sailor id above the reels and rows it to the right as its sailor changes
 * column. launch moors a boat, move tweens it, and release takes it out of boats_, both for remove
 * and for a boat that sails past the last reel.
 */
#include "scenes/machine/features/fleet.hpp"

#include "scenes/machine/features/show_steps.hpp"

namespace slots {
namespace {

constexpr double BOAT_SCALE = 0.8;
constexpr Point MOORING_OFFSET{0, -5};
constexpr double STEP = 76;
constexpr Millis STEP_TIME = 1000ms;
constexpr Millis ROWING_TIME = 650ms;

}  // namespace

void Fleet::launch(const video::Sailor& sailor) {
    const stage::ImageSheet& sheet = parts_.imageSheet;
    const Point at = parts_.layers.overReels->contentToLocal(
        parts_.reels.at(sailor.myRow, sailor.myColumn).sprite()->localToContent() + MOORING_OFFSET);
    const stage::SpritePtr sprite = parts_.layers.overReels->addSprite(
        {{"stop", {sheet.frame("boat_1")}},
         {"row", sheet.frames("boat_{}", 1, 4), ROWING_TIME, 0, stage::LoopDirection::bounce}},
        at);
    sprite->name = fmt::format("sailor{}", sailor.id);
    sprite->setScale(BOAT_SCALE);
    boats_.emplace(sailor.id, Boat{sailor, ReelSymbol(parts_.scope, sprite), at.x});
}

void Fleet::move(const video::Sailor& sailor) {
    // A boat whose launch was not shown, because the machine was left before that part of the show, sails
    // from the reel where it was launched.
    if (!boats_.contains(sailor.id))
        launch({.id = sailor.id, .myRow = sailor.myRow, .myColumn = sailor.myColumn - 1});
    Boat& boat = boats_.at(sailor.id);
    const stage::SpritePtr sprite = boat.figure.sprite();
    // The mooring counts as column 1, so column 3 lies 2 * 76 = 152 to its right.
    const double x = boat.mooringX + (sailor.myColumn - 1) * STEP;
    const Millis time = unlessTesting(parts_, STEP_TIME);
    sprite->setSequence("row");
    sprite->play();
    if (sailor.myColumn > REELS) {
        // release forgets the boat at once, so boatAt no longer finds it; the captured pointer
        // keeps the sprite until the fade ends.
        parts_.scope.tween(release(sailor.id), {.x = x, .alpha = 0}, time).then([sprite] {
            sprite->removeSelf();
        });
        return;
    }
    boat.sailor = sailor;
    // An unfinished step must go first, or two tweens would drive x together.
    boat.step.cancel();
    boat.step = parts_.scope.tween(sprite, {.x = x}, time).then([sprite] { sprite->setSequence("stop"); });
}

stage::SpritePtr Fleet::release(int id) {
    Boat& boat = boats_.at(id);
    boat.step.cancel();
    boat.figure.restoreScale();
    // Copied before erase, which destroys the boat that the reference names.
    stage::SpritePtr sprite = boat.figure.sprite();
    boats_.erase(id);
    return sprite;
}

void Fleet::remove(int id) {
    release(id)->removeSelf();
}

// remove erases the entry, so each round starts again from begin.
void Fleet::clear() {
    while (!boats_.empty()) remove(boats_.begin()->first);
}

// Goes by the sailor's cell, which move updates before the boat arrives. The pointer leads into
// boats_ and dies with the entry.
ReelSymbol* Fleet::boatAt(int row, int column) {
    for (auto& [id, boat] : boats_)
        if (boat.sailor.myRow == row && boat.sailor.myColumn == column) return &boat.figure;
    return nullptr;
}

void Fleet::showAll() {
    for (auto& [id, boat] : boats_) boat.figure.sprite()->isVisible = true;
}

}  // namespace slots
