#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.hpp"
#include "platform/input.hpp"
#include "services/app.hpp"
#include "services/player/user_record.hpp"
#include "stage/fwd.hpp"
#include "stage/route.hpp"

namespace slots {
class Game;
}

namespace slots::tour {

/// How a test or a tour script starts the game.
struct Launch {
    std::string edition = "tarvik";
    std::string device{platform::DEFAULT_DEVICE};
    std::vector<std::string> settings;  ///< "NAME=VALUE", as for --set
    std::uint64_t seed = 1;

    // The save that the game finds, made from a new player's.
    std::optional<int> level;
    std::optional<Credits> balance;
    std::function<void(UserRecord&)> save;

    /// Scenes that are replaced by empty ones, to see a screen on its own: {"scenes.lobby"}.
    std::vector<std::string> blankScenes;
    /// Runs before the game exists: for files, the date and scripted answers.
    std::function<void(platform::HeadlessPlatform&)> prepare;
    platform::HeadlessOptions backends;  ///< its `device` gives way to the one above
};

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something to touch: the name of a node, a node, or a point in content units.
struct Target {
    // NOLINTBEGIN(google-explicit-constructor): `tap("spin")`, `tap(node)` and `tap({240, 160})` read best
    Target(const char* nodeName) : name(nodeName) {}
    Target(std::string nodeName) : name(std::move(nodeName)) {}
    template <class T>
    Target(std::shared_ptr<T> target) : node(std::move(target)) {}
    Target(Point at) : point(at) {}
    Target(double x, double y) : point(Point{x, y}) {}
    // NOLINTEND(google-explicit-constructor)

    std::string name;
    stage::NodePtr node;
    std::optional<Point> point;
};

/// Plays the real game on the headless platform, through real touches. Whatever moves time on throws a
/// `Failure` when the game has met an unhandled error or a missing sound, or when a wait runs out.
class Harness {
public:
    using Camera = std::function<void(const std::string& pictureName)>;

    static constexpr Millis PATIENCE = 60s;

    /// Returns when the first scene after start-up has been entered.
    explicit Harness(Launch launch = {}, Camera camera = {});
    ~Harness();

    App& app();
    platform::HeadlessPlatform& device() { return device_; }
    /// The record as it is saved now.
    UserRecord user();
    void changeUser(const std::function<void(UserRecord&)>& change);

    void step(int frames = 1);
    void wait(Millis time);
    /// `what` finishes the sentence "Gave up waiting for ...".
    void waitUntil(const std::function<bool()>& condition, const std::string& what = "a condition",
                   Millis patience = PATIENCE);
    /// Until no scene change or overlay effect is under way.
    void settle();
    /// These two return once it has been entered. `waitForOverlay("")` waits until there is none.
    void waitForScene(std::string_view name, Millis patience = PATIENCE);
    void waitForOverlay(std::string_view name, Millis patience = PATIENCE);
    stage::NodePtr waitForNode(const std::string& name, Millis patience = PATIENCE);
    platform::Alert waitForAlert(Millis patience = PATIENCE);

    std::string scene();
    std::string overlay();
    /// The frontmost visible node of that name, or null.
    stage::NodePtr find(std::string_view name);
    bool sees(std::string_view name) { return find(name) != nullptr; }
    /// All visible TrueType texts, back to front.
    std::vector<std::string> texts();
    bool seesText(std::string_view part);

    // A touch waits for its node to show and for scene effects to end (but not while the game is held), then
    // lands on the node's centre. So it goes to whatever lies on top there, as a player's would.
    void tap(const Target& target);
    void hold(const Target& target, Millis time);
    void drag(const Target& from, const Target& to, Millis time = 300ms);
    void press(const Target& target);
    void moveTo(const Target& target, Millis time = 100ms);
    void release();
    void cancelTouch();
    /// Into the text field that has the keyboard.
    void type(const std::string& text);
    void pressKey(platform::KeyInput::Kind key);
    /// Waits for an alert, taps its button and waits until it is gone.
    void answerAlert(const std::string& button);

    // Short cuts past the screens that lead there.
    void gotoScene(stage::Destination destination);
    void showOverlay(stage::Destination destination);
    void enterMachine(const std::string& id);

    void suspend();
    /// `away` passes on the device's clock, but not in the game.
    void resume(Millis away = 0ms);
    /// Kills the app without warning and starts it again on the same files.
    void restart(Millis away = 0ms);

    /// Saved by the tour; nothing happens in a test.
    void picture(const std::string& moment);
    /// Names the machine in the pictures from now on. `enterMachine` does it too.
    void setMachine(std::string id) { machine_ = std::move(id); }

    /// Fails unless `condition` holds: the tour's assertion.
    void expect(bool condition, const std::string& what);
    /// From now on, an unhandled error whose message holds `part` is no failure.
    void tolerateError(std::string part) { toleratedErrors_.push_back(std::move(part)); }

private:
    void createGame();
    void startGame();
    void writeSave();
    void checkHealth();
    Point locate(const Target& target);
    void touch(platform::TouchPhase phase, Point at);
    [[noreturn]] void fail(const std::string& why);

    Launch launch_;
    Camera camera_;
    platform::HeadlessPlatform device_;
    std::unique_ptr<Game> game_;
    std::string machine_;
    Point finger_;
    std::size_t checkedErrors_ = 0;
    std::vector<std::string> toleratedErrors_;
    std::vector<std::string> missingSounds_;
};

}  // namespace slots::tour
