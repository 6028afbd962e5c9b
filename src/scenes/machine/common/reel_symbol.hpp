#pragma once

#include <string>

#include "base/time.hpp"
#include "stage/fwd.hpp"
#include "stage/job.hpp"

namespace slots {

/// One of the six sprites of a reel.
class ReelSymbol {
public:
    static constexpr double DEFAULT_PULSE = 0.08;

    /// The sprite's present scale is its resting scale.
    ReelSymbol(stage::Scope& scope, stage::SpritePtr sprite);

    /// Set by a feature for a symbol that is to stay still when it wins, and cleared by it again.
    bool dontAnimate = false;

    const stage::SpritePtr& sprite() const { return sprite_; }
    /// The name of the sequence that it shows: "07", or a feature's form such as "03_bw".
    const std::string& myName() const;
    bool shows(int symbol) const;
    bool hasSeveralFrames() const;
    /// Rests on the first frame of that sequence.
    void show(const std::string& name);
    void rewind() { show(myName()); }

    /// Grows by `delta`, shrinks by it and returns, in `time`. Replaces a running pulse.
    void pulse(Millis time, double delta = DEFAULT_PULSE);
    bool animationActive() const { return pulse_.isActive(); }
    /// Ends a pulse, and takes `time` to get back to the resting scale.
    void restoreScale(Millis time = {});

private:
    stage::Scope* scope_;
    stage::SpritePtr sprite_;
    double originalXScale_;
    double originalYScale_;
    stage::Handle pulse_;
    stage::Handle restoring_;
};

}  // namespace slots
