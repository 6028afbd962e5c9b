/*
 * Computes the movement of one reel as a speed per frame, from which `step` builds up an offset.
 * The owner calls `start`, then `step` once a frame, and `orderStop` at some point on the way; the
 * phases follow one another by themselves until the reel is reset to rest.
 */
#include "scenes/machine/common/reel_motion.hpp"

namespace slots {
namespace {

// Counted within the bounce, which must last longer than this: its final frame returns early and
// reports no sound.
constexpr int STOP_SOUND_FRAME = 10;
/// In rows: from the stop order to the rest, and how far before that the reel begins to brake.
constexpr int ROWS_TO_REST = 5;
constexpr int BRAKING_ROWS = 2;

}  // namespace

void ReelMotion::start(const ReelTiming& timing) {
    timing_ = timing;
    enter(Phase::Accelerating);
}

void ReelMotion::orderStop() {
    stopping_ = true;
    // With a pitch of 100 and `tilesPassed_` at 7, the mark is 1200. Overshooting it recycles a
    // sixth symbol and makes the count 13, so `shift` is 0 exactly at the mark.
    restOffset_ = pitch_ * (tilesPassed_ + ROWS_TO_REST);
}

ReelMotion::Step ReelMotion::step() {
    Step step;
    if (phase_ == Phase::Resting) return step;

    if (phase_ == Phase::Accelerating) {
        speed_ = timing_.reelSpeed * ++frameOfPhase_ / timing_.accelTimeInFrames;
        step.reachedFullSpeed = frameOfPhase_ == timing_.accelTimeInFrames;
        if (step.reachedFullSpeed) enter(Phase::Running);
    }
    if (phase_ == Phase::Decelerating) decelerate();
    if (phase_ == Phase::Bouncing) {
        if (++frameOfPhase_ == 1) speed_ = (restOffset_ - offset_) / timing_.bounceTimeInFrames;
        step.playsStopSound = frameOfPhase_ == STOP_SOUND_FRAME;
        if (frameOfPhase_ == timing_.bounceTimeInFrames) {
            *this = ReelMotion(pitch_);
            return {.cameToRest = true};
        }
    }

    // Recycles at most one symbol per frame, so the speed must stay below the pitch.
    step.recycles = offset_ >= pitch_ * tilesPassed_ + 1;
    if (step.recycles) ++tilesPassed_;
    offset_ += speed_;
    if (stopping_ && phase_ == Phase::Running && offset_ >= restOffset_ - BRAKING_ROWS * pitch_)
        enter(Phase::Decelerating);
    return step;
}

void ReelMotion::enter(Phase phase) {
    phase_ = phase;
    frameOfPhase_ = 0;
}

void ReelMotion::decelerate() {
    const int frames = timing_.decelTimeInFrames;
    if (++frameOfPhase_ == 1) {
        const double overshoot = restOffset_ + pitch_ / 2;
        // Solves for a constant change of speed that covers the distance in `frames` steps. With
        // 250 to go, speed 20 and 20 frames it is 2 * (250 - 400) / 420, about -0.71 per frame.
        braking_ = 2 * (overshoot - offset_ - timing_.reelSpeed * frames) / (frames * (frames + 1));
    }
    speed_ = timing_.reelSpeed + braking_ * frameOfPhase_;
    if (frameOfPhase_ == frames) enter(Phase::Bouncing);
}

}  // namespace slots
