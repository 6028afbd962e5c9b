/*
 * Turns touch positions into wall movement through one cursor. A new touch stops any glide or
 * bounce, moves drag the cursor and record its velocity, and the release starts a bounce if the
 * cursor lies in a border zone, otherwise a glide. After that, advance has to be called once per
 * frame. Drag, glide and bounce steps all go through moveCursor, which reports the position to
 * onMoved_.
 */
#include "scenes/lobby/wall_scroller.hpp"

#include <algorithm>
#include <cmath>

namespace slots::lobby {
namespace {

constexpr double DEAD_ZONE = 10;
constexpr double GLIDE_FACTOR = 10;
constexpr double MAX_GLIDE_VELOCITY = 10;
constexpr int GLIDE_FRAMES = 60;
constexpr int BOUNCE_FRAMES = 40;
constexpr double BORDER_DAMPING = 10;

}  // namespace

WallScroller::WallScroller(double opening, std::function<void(double)> onMoved)
    : onMoved_(std::move(onMoved)), cursor_(opening) {
    onMoved_(cursor_);
}

void WallScroller::touchBegan(double x, Millis now) {
    mode_ = Mode::rest;
    cursorMoved_ = outsideDeadZone_ = false;
    currentVelocity_ = 0;
    lastMovedTime_ = now;
    lastMovedX_ = x;
}

bool WallScroller::touchMoved(double x, double startX, Millis now) {
    mode_ = Mode::rest;
    if (std::abs(x - startX) < DEAD_ZONE) {
        outsideDeadZone_ = false;
        return false;
    }
    if (!outsideDeadZone_) lastMovedX_ = x;  // so that the wall does not jump by the zone's width
    outsideDeadZone_ = true;

    // The limit comes first, so damping can only shorten a step that already ends between X_MIN
    // and X_MAX.
    const double dx = damped(limited(x - lastMovedX_));
    moveCursor(dx);
    // A mouse reports several steps within one frame.
    const Millis elapsed = now - lastMovedTime_.value_or(now);
    if (elapsed > 0ms) currentVelocity_ = dx / elapsed.count();
    lastMovedX_ += dx;
    lastMovedTime_ = now;
    return true;
}

void WallScroller::touchEnded() {
    outsideDeadZone_ = false;
    if (startBounce()) return;
    // Turns a speed per millisecond into one per frame: 0.5 gives 5, and anything beyond 1 is held
    // at 10.
    startVelocity_ = std::clamp(GLIDE_FACTOR * currentVelocity_, -MAX_GLIDE_VELOCITY, MAX_GLIDE_VELOCITY);
    frameNum_ = 0;
    mode_ = Mode::glide;
}

void WallScroller::advance() {
    if (mode_ == Mode::glide) {
        glide();
    } else if (mode_ == Mode::bounce) {
        bounce();
    }
}

void WallScroller::moveCursor(double dx) {
    cursor_ -= dx;
    cursorMoved_ = true;
    onMoved_(cursor_);
}

double WallScroller::limited(double dx) const {
    return std::clamp(dx, cursor_ - X_MAX, cursor_ - X_MIN);
}

double WallScroller::damped(double dx) const {
    const bool pullsOutwards = dx > 0 ? cursor_ < LEFT_END : cursor_ > RIGHT_END;
    if (!pullsOutwards) return dx;
    const double toEnd = dx > 0 ? cursor_ - X_MIN : X_MAX - cursor_;
    // At the zone's inner edge a tenth of the drag gets through, halfway in a twentieth (10
    // becomes 0.5), at the outer limit nothing.
    return dx * toEnd / BOUNCE_BORDER_WIDTH / BORDER_DAMPING;
}

bool WallScroller::startBounce() {
    bounceTarget_ = std::clamp(cursor_, LEFT_END, RIGHT_END);
    if (bounceTarget_ == cursor_) return false;
    frameNum_ = 0;
    mode_ = Mode::bounce;
    return true;
}

void WallScroller::glide() {
    if (++frameNum_ > GLIDE_FRAMES) {
        if (!startBounce()) mode_ = Mode::rest;
        return;
    }
    // Falls evenly to zero at frame 60, so a start of 10 carries the wall 295 if no limit stops
    // it.
    const double wanted = startVelocity_ * (GLIDE_FRAMES - frameNum_) / GLIDE_FRAMES;
    const double dx = limited(wanted);
    moveCursor(dx);
    if (dx != wanted) startBounce();
}

void WallScroller::bounce() {
    const int framesLeft = BOUNCE_FRAMES - frameNum_++;
    // Dividing the remaining distance by the frames left gives equal steps: 40 away means 1 per
    // frame.
    moveCursor((cursor_ - bounceTarget_) / framesLeft);
    if (framesLeft > 1) return;
    cursor_ = bounceTarget_;  // a rounding error would leave it inside the zone
    mode_ = Mode::rest;
}

}  // namespace slots::lobby
