/*
 * Owns the symbols of the machine and turns a result matrix into a spin. `spinTo` fixes the final
 * symbols in advance, and the frame callback then moves the reels, feeding those symbols in from
 * the top once a reel is stopping. A strip is ordered from top to bottom and is turned by one
 * place whenever a symbol leaves at the bottom. When the last reel settles, `reelsStopped` tells
 * the owner, who must have set it before the first spin.
 */
#include "scenes/machine/common/reels.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "content/build_constants.hpp"
#include "content/machine_params.hpp"
#include "scenes/machine/common/machine_options.hpp"
#include "scenes/machine/common/sprite_sequences.hpp"
#include "services/player/user_record.hpp"
#include "services/sound/universal_sounds.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

constexpr int HIDDEN_ROWS = Reels::SYMBOLS_PER_REEL - ROWS;
constexpr int MIDDLE_REEL = 3;
constexpr int REEL_THAT_ENDS_THE_SPIN_SOUND = 4;

}  // namespace

Reels::Reels(Screen& screen, stage::Group& parent, const MachineParams& machine,
             const MachineOptions& options)
    : screen_(screen),
      scope_(screen.scene().lifetime.child()),
      testSpins_(options.honoursTestSpins && screen.app.constants.TEST_SPINS),
      configuration_(testSpins_ ? machine.reels.forTestSpins() : machine.reels),
      normalTiming_(options.normalTiming),
      displayGroup_(parent.addGroup({configuration_.xPosition, configuration_.yPosition})) {
    screen.print("{}: Creating new machine, config script: ui_configs.machine.{}.smConfig",
                 options.reelsLogName, machine.id);
    const stage::Sequences sequences =
        loadSequences(screen, {machine.packName, machine.packVersion}, configuration_.tileSequenceData);
    for (int number = 1; number <= REELS; ++number) buildReel(number, sequences);
    setSlotmachineInvisibleSymbolsVisibility(false);
    scope_.onFrame([this](Millis /*time*/) {
        // The callback stays registered between spins, so `frame_` counts frames of the current
        // spin, beginning with 1.
        if (!spinning_) return;
        ++frame_;
        testSpins_ ? advanceTestSpin() : advance();
    });
}

Reels::~Reels() {
    screen_.print("SLOT_MACHINE: Cleanup! Removing timers");
}

void Reels::buildReel(int number, const stage::Sequences& sequences) {
    // Reel 3 sits in the centre. With tiles 100 wide and a margin of 10, reel 1 lies 220 to the
    // left of it and reel 4 lies 110 to the right.
    const double x = CW / 2 + (number - MIDDLE_REEL) * (configuration_.tileWidth + configuration_.xMargin);
    Reel& reel = reels_.emplace_back(Reel{
        number, ReelMotion(configuration_.tileHeight + configuration_.yMargin), displayGroup_->addGroup()});
    for (int place = 0; place < SYMBOLS_PER_REEL; ++place) {
        const stage::SpritePtr sprite = reel.group->addSprite(sequences, {x, 0});
        // The scale must be set before the `ReelSymbol` is made, which takes the present scale as
        // its resting scale.
        sprite->xScale = configuration_.tileXScale();
        sprite->yScale = configuration_.tileYScale();
        // The listener, the strip and the `idlePlays_` map all keep the address of this element,
        // so `symbols_` must not move its elements.
        ReelSymbol& symbol = symbols_.emplace_back(scope_, sprite);
        symbol.show(symbolName(randomSymbol()));
        // The end of one animation schedules the next, which keeps an always animated symbol
        // playing with random pauses.
        sprite->setSpriteListener([this, &symbol](const stage::SpriteEvent& event) {
            if (event.phase == stage::SpritePhase::ended) scheduleIdlePlay(symbol);
        });
        scheduleIdlePlay(symbol);
        reel.strip.push_back(&symbol);
    }
    placeStrip(reel);
}

void Reels::placeStrip(const Reel& reel) const {
    // The first symbol lands SYMBOLS_PER_REEL - 1 rows above `startingY` and the last one on it.
    // The movement between two recycles is not included here; it is on the group's `y`.
    int rowsAboveBottom = SYMBOLS_PER_REEL;
    for (const ReelSymbol* symbol : reel.strip) {
        symbol->sprite()->y = configuration_.startingY -
                              --rowsAboveBottom * (configuration_.tileHeight + configuration_.yMargin);
    }
}

int Reels::randomSymbol() {
    return screen_.app.random.between(1, configuration_.maximumSymbolsToDisplay);
}

void Reels::spinTo(const Matrix& result, Substitute substitute) {
    // A call during a spin is dropped, because it would replace the end symbols of reels that are
    // already filling.
    if (spinning_) return;
    spinning_ = true;
    timing_ = screen_.user().settings.fastPlayOn ? FAST_PLAY_TIMING : normalTiming_;
    substitute_ = std::move(substitute);
    frame_ = 0;
    fullSpeedFrame_.reset();
    for (Reel& reel : reels_) {
        reel.filled = 0;
        // Symbols enter at the top and push the earlier ones down, so the bottom row has to come
        // first. With three rows, place 0 takes row 3 and place 2 takes row 1; the remaining
        // places fill the hidden rows at random.
        for (int place = 0; place < SYMBOLS_PER_REEL; ++place)
            reel.endOrder[place] =
                place < ROWS ? result.getElement(ROWS - place, reel.number) : randomSymbol();
    }
}

void Reels::advance() {
    // Empty until the last reel has reached full speed, and an empty value equals no number, so no
    // stop is ordered before that.
    const std::optional<int> stopFrame =
        fullSpeedFrame_ ? std::optional(frame_ - *fullSpeedFrame_) : std::nullopt;
    for (Reel& reel : reels_) {
        const int before = reel.number - 1;
        if (frame_ == before * timing_.reelStartDelayInFrames + 1) reel.motion.start(timing_);
        // With a delay of 16, reels 1, 2 and 3 get their orders on stop frames 1, 17 and 33. The
        // order precedes `step`, so a symbol recycled in this very frame already counts as part of
        // the result.
        if (stopFrame == before * timing_.reelStopDelayInFrames + 1) reel.motion.orderStop();

        const ReelMotion::Step step = reel.motion.step();
        reel.group->y = reel.motion.shift();
        if (step.reachedFullSpeed && reel.number == REELS) fullSpeedFrame_ = frame_;
        if (step.playsStopSound) screen_.playSound(screen_.app.universalSounds->reelStopSound());
        if (step.recycles) recycle(reel, reel.motion.isStopping());
        if (step.cameToRest) settle(reel);
    }
}

void Reels::advanceTestSpin() {
    // Test spins skip the motion: after the delay all reels are filled in a single frame and
    // settle in order.
    if (frame_ < screen_.app.constants.TEST_SPINS_FRAME_DELAY) return;
    for (Reel& reel : reels_) {
        while (reel.filled < SYMBOLS_PER_REEL) recycle(reel, true);
        settle(reel);
    }
}

void Reels::recycle(Reel& reel, bool withResult) {
    // Brings the last symbol to the front, so that a, b, c becomes c, a, b; `placeStrip` then
    // gives all of them their new rows.
    std::rotate(reel.strip.begin(), reel.strip.end() - 1, reel.strip.end());
    placeStrip(reel);
    ReelSymbol& symbol = *reel.strip.front();
    // The sprite is about to show another symbol, which must not inherit a pulse or a changed
    // scale.
    if (symbol.animationActive()) {
        screen_.print(
            "SLOT_MACHINE: Animation is still active for sprite, drop it and reset attributes to default");
        symbol.restoreScale();
    }
    symbol.show(symbolName(withResult ? reel.endOrder.at(reel.filled++) : randomSymbol()));
    // `filled` has already been raised, so the first result symbol is reported as 1. The
    // substitute runs before the idle play is scheduled, which depends on the name finally shown.
    if (withResult && substitute_) substitute_(symbol, reel.number, reel.filled);
    scheduleIdlePlay(symbol);
}

void Reels::settle(const Reel& reel) {
    UniversalSounds& sounds = *screen_.app.universalSounds;
    if (reel.number == REEL_THAT_ENDS_THE_SPIN_SOUND) sounds.stop(sounds.spinSound());
    // Stop orders go out in reel order, so the rest of the last reel stands for the end of the
    // spin.
    if (reel.number < REELS) return;
    // Cleared before the call, so that the listener may start another spin from within it.
    spinning_ = false;
    reelsStopped();
}

bool Reels::isAlwaysAnimated(const ReelSymbol& symbol) const {
    return std::ranges::any_of(configuration_.symbolsToBeAlwaysAnimated,
                               [&](int id) { return symbol.shows(id); });
}

void Reels::scheduleIdlePlay(ReelSymbol& symbol) {
    // One handle per symbol: scheduling again replaces the earlier wait, so a symbol that has
    // changed is not played on an old timer.
    stage::Handle& pending = idlePlays_[&symbol];
    pending.cancel();
    if (!isAlwaysAnimated(symbol)) return;
    const int wait = screen_.app.random.between(
        static_cast<int>(configuration_.symbolsToBeAlwaysAnimatedRandomDelayMin.count()),
        static_cast<int>(configuration_.symbolsToBeAlwaysAnimatedRandomDelayMax.count()));
    pending = scope_.after(Millis(wait), [this, &symbol] {
        // Checked again, because the symbol may have been given another sequence during the wait.
        if (isAlwaysAnimated(symbol)) symbol.sprite()->play();
    });
}

ReelSymbol& Reels::at(int row, int reel) {
    // Row and reel count from 1, and row 1 is the first one below the hidden rows. With six
    // symbols and three rows it is index 3 of the strip; `at` throws for an index beyond the
    // strip.
    return *reels_.at(reel - 1).strip.at(HIDDEN_ROWS + row - 1);
}

std::vector<ReelSymbol*> Reels::all() {
    std::vector<ReelSymbol*> symbols;
    for (const Reel& reel : reels_) symbols.insert(symbols.end(), reel.strip.begin(), reel.strip.end());
    return symbols;
}

// Includes the hidden rows, and compares full names, so a symbol in a feature's form is not found
// under its plain number.
std::vector<ReelSymbol*> Reels::allShowing(int symbol) {
    std::vector<ReelSymbol*> symbols = all();
    std::erase_if(symbols, [symbol](const ReelSymbol* each) { return !each->shows(symbol); });
    return symbols;
}

// Visibility sits on the sprite and travels with it when the strip turns, so all symbols have to
// be visible before a spin.
void Reels::setSlotmachineInvisibleSymbolsVisibility(bool visible) {
    screen_.step("setSlotmachineInvisibleSymbolsVisibility");
    for (const Reel& reel : reels_) {
        for (int place = 0; place < SYMBOLS_PER_REEL; ++place)
            reel.strip[place]->sprite()->isVisible = visible || place >= HIDDEN_ROWS;
    }
}

}  // namespace slots
