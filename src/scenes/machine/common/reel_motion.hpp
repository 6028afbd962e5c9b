#pragma once

namespace slots {

struct ReelTiming {
    int reelStartDelayInFrames = 0;
    int reelStopDelayInFrames = 16;
    /// Content units per frame.
    double reelSpeed = 20;
    int accelTimeInFrames = 16;
    /// The last frame of the braking is also the first of the bounce.
    int decelTimeInFrames = 20;
    int bounceTimeInFrames = 12;
};

inline constexpr ReelTiming FAST_PLAY_TIMING{0, 12, 30, 2};

/// One reel's way from rest to rest, frame by frame: it speeds up, runs, brakes beyond its mark and bounces
/// back. It knows nothing of sprites.
class ReelMotion {
public:
    /// What happened in one frame.
    struct Step {
        bool reachedFullSpeed = false;
        bool playsStopSound = false;
        /// The lowest symbol has left the window, and goes back to the top of the strip.
        bool recycles = false;
        bool cameToRest = false;
    };

    explicit ReelMotion(double rowPitch) : pitch_(rowPitch) {}

    void start(const ReelTiming& timing);
    /// The reel rests after exactly six more recycled symbols.
    void orderStop();
    Step step();

    bool isStopping() const { return stopping_; }
    /// How far the strip has moved down since it last recycled a symbol; 0 at rest.
    double shift() const { return offset_ - pitch_ * (tilesPassed_ - 1); }

private:
    enum class Phase { Resting, Accelerating, Running, Decelerating, Bouncing };

    void enter(Phase phase);
    void decelerate();

    double pitch_;
    ReelTiming timing_;
    Phase phase_ = Phase::Resting;
    int frameOfPhase_ = 0;
    bool stopping_ = false;
    double offset_ = 0;
    double speed_ = 0;
    double braking_ = 0;
    double restOffset_ = 0;
    int tilesPassed_ = 1;
};

}  // namespace slots
