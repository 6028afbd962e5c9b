#pragma once

#include <functional>
#include <optional>

#include "base/layout.hpp"
#include "base/time.hpp"

namespace slots::lobby {

/// How the wall answers a finger: it follows the drag, glides on, and springs back from its ends.
/// The cursor is where the screen stands on the wall, so it grows as the wall moves left.
class WallScroller {
public:
    static constexpr double X_MIN = CW / 2 - 0.7 * CW;
    static constexpr double X_MAX = CW / 2 + 0.7 * CW;
    static constexpr double BOUNCE_BORDER_WIDTH = 0.1 * CW;
    /// The inner edges of the border zones, where the wall comes to rest at its ends.
    static constexpr double LEFT_END = X_MIN + BOUNCE_BORDER_WIDTH;
    static constexpr double RIGHT_END = X_MAX - BOUNCE_BORDER_WIDTH;

    /// `onMoved` hears every new cursor position, beginning with `opening`.
    WallScroller(double opening, std::function<void(double)> onMoved);

    void touchBegan(double x, Millis now);
    /// False while the finger is within the dead zone around `startX`.
    bool touchMoved(double x, double startX, Millis now);
    void touchEnded();
    /// One frame of a glide or a bounce.
    void advance();

    double cursorXPosition() const { return cursor_; }
    /// Since the present touch began; such a touch is no tap.
    bool cursorMoved() const { return cursorMoved_; }

private:
    enum class Mode { rest, glide, bounce };

    void moveCursor(double dx);
    double limited(double dx) const;
    double damped(double dx) const;
    /// False when the cursor is in neither border zone.
    bool startBounce();
    void glide();
    void bounce();

    std::function<void(double)> onMoved_;
    double cursor_;
    bool cursorMoved_ = false;

    bool outsideDeadZone_ = false;
    double lastMovedX_ = 0;
    std::optional<Millis> lastMovedTime_;
    double currentVelocity_ = 0;  // per millisecond

    Mode mode_ = Mode::rest;
    int frameNum_ = 0;
    double startVelocity_ = 0;  // per frame
    double bounceTarget_ = 0;
};

}  // namespace slots::lobby
