#pragma once

#include <functional>

#include "stage/scope.hpp"

namespace slots {

class Random;

/// Runs a decorative sprite again and again, with a random pause before each run.
class RandomDelaySpriteAnimation {
public:
    struct Config {
        Millis minDelay{};
        Millis maxDelay{};
        bool hideBetweenRuns = true;
        std::function<void()> onRunStart{};
        std::function<void()> onRunEnd{};
    };

    /// The cycle also stops when `parent` is cancelled.
    RandomDelaySpriteAnimation(stage::Scope& parent, Random& random, stage::SpritePtr sprite, Config config);

    void play();
    /// A run in progress plays to its end, and the sprite keeps its last look.
    void pause() { scope_.cancelAll(); }

private:
    stage::Task cycle();

    stage::Scope scope_;
    Random& random_;
    stage::SpritePtr sprite_;
    Config config_;
};

}  // namespace slots
