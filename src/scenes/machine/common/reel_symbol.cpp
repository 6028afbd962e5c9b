/*
 * Wraps a sprite of a reel and animates its scale around the resting scale taken at construction.
 * A pulse and a restore both write that scale, so starting either one cancels both handles first.
 */
#include "scenes/machine/common/reel_symbol.hpp"

#include <cmath>

#include "content/symbol_sequence.hpp"
#include "stage/scope.hpp"
#include "stage/sprite.hpp"

namespace slots {

ReelSymbol::ReelSymbol(stage::Scope& scope, stage::SpritePtr sprite)
    : scope_(&scope),
      sprite_(std::move(sprite)),
      originalXScale_(sprite_->xScale),
      originalYScale_(sprite_->yScale) {}

const std::string& ReelSymbol::myName() const {
    return sprite_->sequence().name;
}

bool ReelSymbol::shows(int symbol) const {
    return myName() == symbolName(symbol);
}

bool ReelSymbol::hasSeveralFrames() const {
    return sprite_->sequence().frames.size() > 1;
}

void ReelSymbol::show(const std::string& name) {
    sprite_->setSequence(name);
}

void ReelSymbol::pulse(Millis time, double delta) {
    pulse_.cancel();
    restoring_.cancel();
    // `from` is the growth left by an interrupted pulse, so a new one carries on without a jump.
    // With a delta of 0.08 the growth is 0.08 at a quarter of the time, 0 at half, -0.08 at three
    // quarters and 0 at the end.
    pulse_ = scope_->animate(time, [this, delta, from = sprite_->yScale - originalYScale_](double progress) {
        const double quarters = 4 * progress;
        const double growth = quarters < 1   ? std::lerp(from, delta, quarters)
                              : quarters < 3 ? delta * (2 - quarters)
                                             : delta * (quarters - 4);
        sprite_->xScale = originalXScale_ + growth;
        sprite_->yScale = originalYScale_ + growth;
    });
}

void ReelSymbol::restoreScale(Millis time) {
    pulse_.cancel();
    restoring_.cancel();
    if (time > Millis::zero()) {
        restoring_ = scope_->tween(sprite_, {.xScale = originalXScale_, .yScale = originalYScale_}, time);
    } else {
        sprite_->xScale = originalXScale_;
        sprite_->yScale = originalYScale_;
    }
}

}  // namespace slots
