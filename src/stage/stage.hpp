#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/call_queue.hpp"
#include "base/geometry.hpp"
#include "base/time.hpp"
#include "platform/input.hpp"
#include "platform/renderer.hpp"
#include "stage/fwd.hpp"
#include "stage/transform.hpp"

namespace slots::stage {

class Scheduler;
class TouchRouter;

inline constexpr Size CONTENT_SIZE{480, 320};

/// How the content area meets the screen. Letterboxed, whatever lies beside the content area shows too.
enum class Scaling { letterbox, stretch };

struct UnhandledError {
    std::string errorMessage;
    std::string stackTrace;  ///< the exception's type and the kind of callback that it left
};

/// The root of the 2D layer: the node tree, the clock, touch dispatch and the scenes.
///
/// One step runs the device's answers, then timers, tweens, sprites and frame listeners. Every callback is
/// guarded: an exception ends only that callback, and goes to the error listener.
///
/// While the game is held, as under a screen of the device's own, a step leaves the game as it is: its clock,
/// the device's answers and everything on the game's clock wait. Only what goes by the device's clock moves
/// on.
class Stage {
public:
    Stage(platform::Renderer& renderer, CallQueue& answers, Scaling scaling);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Advances the game, unless it is held, and the device's clock by `FRAME_TIME`.
    void step();
    /// The game is held in every step that begins while `held` returns true. Empty: never.
    void holdWhile(std::function<bool()> held);
    bool isHeld() const { return held_ && held_(); }
    void draw();
    void touch(const platform::TouchInput& input);
    void key(const platform::KeyInput& input);
    /// Ends every running touch with `cancelled`, as when the app is suspended or an alert comes up.
    void cancelTouches();
    /// The same for the touches that a node inside `part` holds, as when an overlay starts to go.
    void cancelTouchesWithin(const Node& part);

    /// Runs `callback` the way the stage runs its own: for events that come from outside.
    void dispatch(const Callback& callback);
    /// Without a listener, errors are thrown on to whoever drives the stage.
    void setErrorListener(std::function<void(const UnhandledError&)> listener);

    /// Game time since launch.
    Millis now() const { return FRAME_TIME * static_cast<double>(frame_); }
    std::int64_t frame() const { return frame_; }
    /// The time of the device's clock, which runs on while the game is held.
    Millis deviceNow() const { return FRAME_TIME * static_cast<double>(deviceFrame_); }

    SceneManager& scenes() { return *scenes_; }
    /// Exits and destroys all scenes. Call it before destroying the services that they use.
    void closeScenes();
    Group& root() { return *root_; }
    /// Above scenes and overlays: for what the app shows across scenes.
    Group& topLayer() { return *topLayer_; }
    /// Above everything: for what the device itself shows, such as alerts.
    Group& systemLayer() { return *systemLayer_; }

    /// Null takes the keyboard away.
    void setKeyboardFocus(const TextFieldPtr& field);

    /// The part of the content plane that the screen shows.
    Box visibleBounds() const;
    /// A content point as fractions of the screen, which is what `touch` takes.
    Point toScreen(Point content) const;
    /// From content units to output pixels.
    Transform viewport() const;
    platform::Renderer& renderer() { return renderer_; }

private:
    friend class SceneManager;
    friend class Scheduler;
    friend class Scope;
    friend class TouchRouter;

    /// Runs one callback of the game, and then the scene requests that it made. False when it threw.
    bool guarded(const char* kind, const auto& callback) {
        bool succeeded = true;
        ++depth_;
        try {
            callback();
        } catch (...) {
            succeeded = false;
            reportCurrentException(kind);
        }
        leaveCallback();
        return succeeded;
    }
    void reportCurrentException(const char* kind);
    void leaveCallback();
    void advanceSprites();
    void stepGame();

    platform::Renderer& renderer_;
    CallQueue& answers_;
    Scaling scaling_;
    std::int64_t frame_ = 0;
    std::int64_t deviceFrame_ = 0;
    std::function<bool()> held_;
    int depth_ = 0;
    std::function<void(const UnhandledError&)> errorListener_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Scheduler> deviceScheduler_;
    GroupPtr root_;
    std::unique_ptr<TouchRouter> touches_;
    std::unique_ptr<SceneManager> scenes_;
    GroupPtr topLayer_;
    GroupPtr systemLayer_;
    std::weak_ptr<TextField> keyboardFocus_;
    std::vector<NodePtr> playingSprites_;
};

}  // namespace slots::stage
