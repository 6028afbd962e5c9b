/*
 * Spins three reels of picture tiles and brings them to rest on values given from outside. A spin
 * starts the reels one by one and registers a frame callback that moves them; a stop request waits
 * for full speed, then queues a filler and the result on each reel in turn. The frame callback
 * puts the queued values on tiles as they wrap from bottom to top. When the last reel rests, the
 * scope is emptied and a new spin is accepted.
 */
#include "scenes/bonus_games/mini_slot_machine.hpp"

#include "base/random.hpp"
#include "services/sound/universal_sounds.hpp"

namespace slots::bonus {
namespace {

// Positions count from 1, so 4 is "05" and 8 is "09".
constexpr std::array TILES{"01", "02", "03", "05", "06", "07", "08", "09"};
/// The tile "05" stands in for the "04" that there is not.
constexpr std::array FILLERS{1, 2, 3, 4, 4, 5, 6, 7, 8};
// At rest three rows show through the window and the other three tiles wait above it.
constexpr int TILES_PER_REEL = 6;

constexpr Size TILE_SIZE{70, 70};
constexpr double REEL_PITCH = 76;
constexpr double ROW_PITCH = 75;
constexpr Point MIDDLE{CW / 2 - 4, 161};

constexpr ReelTiming TIMING{
    .reelSpeed = 20, .accelTimeInFrames = 6, .decelTimeInFrames = 19, .bounceTimeInFrames = 11};
constexpr Millis REEL_START_DELAY = 170ms;
constexpr Millis REEL_STOP_DELAY = 300ms;

}  // namespace

MiniSlotMachine::MiniSlotMachine(Screen& screen, stage::Group& parent, stage::ImageSheet tileSheet)
    : screen_(screen), tileSheet_(std::move(tileSheet)), scope_(screen.childScope()) {
    screen_.print(
        "STRAWBERRIES_SLOT_MACHINE: Creating new machine, config script: "
        "scenes.bonus_games.strawberries.smConfig");
    const stage::GroupPtr window = parent.addGroup();
    window->name = "miniReels";
    // One and a half pitches each way leave three rows visible, y from 48.5 to 273.5.
    window->clip = Box{0, MIDDLE.y - 1.5 * ROW_PITCH, CW, MIDDLE.y + 1.5 * ROW_PITCH};
    for (int number = 1; number <= REELS; ++number) {
        Reel& reel = reels_.emplace_back(Reel{ReelMotion(ROW_PITCH)});
        for (int row = 0; row < TILES_PER_REEL; ++row) {
            reel.tiles.push_back(window->addImage(tileSheet_.frame(TILES.front()), {}, TILE_SIZE));
            dress(*reel.tiles.back(), drawFiller());
        }
        layOut(number);
    }
}

// Reel 2 is the centre; reels 1 and 3 lie 76 to its left and right.
Point MiniSlotMachine::resultPlace(int reel) {
    return {MIDDLE.x + (reel - 2) * REEL_PITCH, MIDDLE.y};
}

void MiniSlotMachine::onSpin() {
    screen_.print("STRAWBERRIES_SLOT_MACHINE: onSpin, slotMachine.startSpinning()=");
    if (spinning_) return;
    spinning_ = true;
    atFullSpeed_ = stopRequested_ = false;
    for (int number = 1; number <= REELS; ++number)
        scope_.after(REEL_START_DELAY * (number - 1),
                     [this, number] { reelOf(number).motion.start(TIMING); });
    scope_.onFrame([this](Millis) {
        for (int number = 1; number <= REELS; ++number) update(number);
    });
}

void MiniSlotMachine::gotoNewState(TilePositions values) {
    screen_.print("SLOT_MACHINE: gotoNewState, disable callback = false");
    if (!spinning_ || stopRequested_) return;
    stopRequested_ = true;
    scope_.run(stopReels(values));
}

// Once at full speed, the reels get their stop orders at 0, 300 and 600 ms.
stage::Task MiniSlotMachine::stopReels(TilePositions values) {
    const auto ready = [this] { return atFullSpeed_; };
    if (!ready()) co_await scope_.until(ready);
    for (int number = 1; number <= REELS; ++number) {
        if (number > 1) co_await scope_.wait(REEL_STOP_DELAY);
        Reel& reel = reelOf(number);
        // The filler is queued first, so the result goes on the second tile that wraps from now
        // on.
        reel.endList.push_back(drawFiller());
        reel.endList.push_back(values.at(static_cast<std::size_t>(number - 1)));
        reel.motion.orderStop();
    }
}

void MiniSlotMachine::update(int number) {
    Reel& reel = reelOf(number);
    const double shiftBefore = reel.motion.shift();
    const ReelMotion::Step step = reel.motion.step();
    // The last reel starts last with the same timing, so its full speed stands for all three.
    if (step.reachedFullSpeed && number == REELS) atFullSpeed_ = true;
    if (step.recycles) {
        reel.tiles.push_back(reel.tiles.front());
        reel.tiles.pop_front();
        dress(*reel.tiles.back(), reel.endList.empty() ? drawFiller() : reel.endList.front());
        if (!reel.endList.empty()) reel.endList.pop_front();
    } else if (!reel.bouncing && reel.motion.shift() < shiftBefore) {
        // A shift that shrinks without a recycle means the reel is moving back up. The flag lets
        // the sound play once per stop.
        reel.bouncing = true;
        screen_.playSound(UniversalSound::tarvik_reelStop);
    }
    layOut(number);
    if (step.cameToRest) onRest(number);
}

void MiniSlotMachine::onRest(int number) {
    reelOf(number).bouncing = false;
    if (number == 2) screen_.app.universalSounds->stop(UniversalSound::tarvik_spin);
    if (number == REELS) {
        screen_.print("DISABLE_CALLBACK=false");
        spinning_ = false;
        // This also ends the frame callback; left running, it would step each reel twice per frame
        // in the next spin.
        scope_.cancelAll();
    }
}

void MiniSlotMachine::layOut(int number) {
    const Reel& reel = reelOf(number);
    Point at = resultPlace(number);
    // The front tile sits one pitch below the middle, and a growing shift moves the whole column
    // down.
    at.y += ROW_PITCH + reel.motion.shift();
    for (const stage::ImagePtr& tile : reel.tiles) {
        tile->setPosition(at);
        at.y -= ROW_PITCH;
    }
}

void MiniSlotMachine::dress(stage::Image& tile, int position) const {
    // A position outside 1 to 8 leaves the tile with the picture it had.
    if (position < 1 || position > std::ssize(TILES)) return;
    tile.name = TILES[static_cast<std::size_t>(position - 1)];
    tile.setFrame(tileSheet_.frame(tile.name));
}

int MiniSlotMachine::drawFiller() const {
    return screen_.app.random.pick(FILLERS);
}

}  // namespace slots::bonus
