/*
 * Loops a sprite's animation: play() starts one coroutine, which draws a pause between the two
 * configured delays, shows and plays the sprite, then hides it if asked, until the scope is
 * cancelled.
 */
#include "widgets/random_delay_sprite_animation.hpp"

#include "base/random.hpp"
#include "stage/sprite.hpp"

namespace slots {

RandomDelaySpriteAnimation::RandomDelaySpriteAnimation(stage::Scope& parent, Random& random,
                                                       stage::SpritePtr sprite, Config config)
    : scope_(parent.child()), random_(random), sprite_(std::move(sprite)), config_(std::move(config)) {}

void RandomDelaySpriteAnimation::play() {
    // Otherwise a second play() would leave two cycles driving the same sprite.
    scope_.cancelAll();
    scope_.run(cycle());
}

stage::Task RandomDelaySpriteAnimation::cycle() {
    while (true) {
        const int delay = random_.between(static_cast<int>(config_.minDelay.count()),
                                          static_cast<int>(config_.maxDelay.count()));
        co_await scope_.wait(Millis(delay));
        if (config_.onRunStart) config_.onRunStart();
        // Undoes the hiding at the end of the previous run.
        sprite_->alpha = 1;
        co_await scope_.play(sprite_);
        if (config_.onRunEnd) config_.onRunEnd();
        if (config_.hideBetweenRuns) sprite_->alpha = 0;
    }
}

}  // namespace slots
