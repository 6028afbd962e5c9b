/*
 * Checks the order in which scenes are created, entered, exited and destroyed, also when changes
 * are asked for in the middle of such an event. Each Probe reports its events to the fixture,
 * which adds them to one log and then runs the reaction stored under that name in `on`. A test
 * therefore steers the manager from inside a scene and compares the log as one string.
 */
#include "stage/scene_manager.hpp"

#include <map>

#include "stage/scene.hpp"
#include "stage/stage_fixture.hpp"

namespace slots::stage {
namespace {

constexpr Route<int> A{"a"}, B{"b"}, C{"c"};
constexpr Transition FADE{Effect::fade, 400ms};

/// Reports its events, and covers the left of the screen.
class Probe : public Scene<int> {
public:
    using Report = std::function<void(const std::string&)>;

    Probe(Stage& stage, std::string name, Report report)
        : Scene(stage), name_(std::move(name)), report_(std::move(report)) {}

private:
    void createScene(const int& /*params*/) override {
        // Scene a fills the content area, while the others leave everything right of 100 free. A
        // tap at 300 can thus pass an overlay.
        view->addRect({0, 0, name_ == "a" ? 480.0 : 100.0, 320}, {})->name = name_;
        view->setTouchListener([this](const TouchEvent& event) {
            if (event.isOver()) say(event.phase == TouchPhase::ended ? "tap" : "cancel");
            return true;
        });
        say("create");
    }
    void enterScene(const int& params) override {
        // The timer belongs to the scene's own scope; runs shorter than five seconds keep it out
        // of the log.
        scope.after(5s, [this] { say("timer"); });
        say("enter" + std::to_string(params));
    }
    void exitScene() override { say("exit"); }
    void destroyScene() override { say("destroy"); }
    void say(const std::string& event) const { report_(name_ + " " + event); }

    std::string name_;
    Report report_;
};

class Scenes : public StageFixture {
protected:
    Scenes() {
        for (const Route<int>& route : {A, B, C}) {
            scenes.add<Probe>(route, stage, std::string(route.name),
                              Probe::Report([this](const std::string& event) {
                                  note(event);
                                  if (on.contains(event)) on[event]();
                              }));
        }
        scenes.gotoScene(A, 0);
        stage.step();
        events();
    }
    // The stage belongs to the base class and would outlive `on`. Closing the scenes here lets
    // their last events arrive while the map still exists, and clearing it first keeps old
    // reactions from running.
    ~Scenes() override {
        on.clear();
        stage.closeScenes();
    }

    SceneManager& scenes = stage.scenes();
    std::map<std::string, Callback> on;
};

TEST_F(Scenes, AnExitedSceneKeepsItsStateAndLosesItsTimers) {
    touch(TouchPhase::began, {10, 10});
    // A change requested inside a dispatch waits until the callback has returned, hence "returned"
    // comes first. The open touch is cancelled before its scene exits.
    stage.dispatch([&] {
        scenes.gotoScene(B, 1, FADE);
        note("returned");
    });
    EXPECT_EQ(events(), "returned, a cancel, a exit, b create");
    // Stops one frame before the fade ends, where taps still reach neither scene.
    run(400ms - FRAME_TIME);
    tap({10, 10});
    EXPECT_EQ(events(), "");
    stage.step();
    EXPECT_EQ(events(), "b enter1");
    EXPECT_FALSE(stage.root().find("a"));

    // Scene a is entered again without being created. A single timer report shows that the one
    // from its first visit was dropped on exit.
    scenes.gotoScene(A, 2);
    run(6s);
    EXPECT_EQ(events(), "b exit, a enter2, a timer");
}

TEST_F(Scenes, AreChangedAndRemovedFromInsideTheirOwnEvents) {
    on["b enter1"] = [&] { scenes.gotoScene(A, 2, FADE); };
    // The same reaction removes a different scene each time: a, which is idle while b exits, then
    // b, which has been left by the time a is created.
    on["b exit"] = on["a create"] = [&] { scenes.removeAll(); };
    scenes.gotoScene(B, 1);
    stage.step();
    EXPECT_EQ(events(), "a exit, b create, b enter1, b exit, a destroy, a create, b destroy");
    EXPECT_TRUE(stage.root().find("b")) << "the old picture stays until the fade has covered it";
    run(400ms);
    EXPECT_EQ(events(), "a enter2");
    EXPECT_FALSE(stage.root().find("b"));

    on["a tap"] = [&] {
        scenes.removeScene("a");
        scenes.gotoScene(C, 3);
    };
    // A change requested during creation waits until c has been entered with 3, then c exits and
    // enters again with 4.
    on["c create"] = [&] { scenes.gotoScene(C, 4); };
    tap({10, 10});
    EXPECT_EQ(events(), "a tap, a exit, a destroy, c create, c enter3, c exit, c enter4");
}

TEST_F(Scenes, AFailedSceneIsDroppedAndTheNextChangeWorks) {
    on["b create"] = [] { throw std::runtime_error("boom"); };
    scenes.gotoScene(Route<int>{"nowhere"}, 0);
    scenes.gotoScene(B, 1, FADE);
    // Scene a was exited but not destroyed, so it comes back without a second "create". The failed
    // fade to b causes no delay either.
    scenes.gotoScene(A, 2);
    stage.step();
    EXPECT_EQ(events(),
              R"(error: Unknown scene "nowhere", a exit, b create, error: boom, b destroy, a enter2)");
}

TEST_F(Scenes, OnlyAModalOverlayKeepsTouchesFromTheScene) {
    for (const bool isModal : {false, true}) {
        scenes.showOverlay(B, 1, {Effect::fromTop, 200ms, isModal});
        run(200ms);
        tap({10, 10});
        tap({300, 10});
        scenes.hideOverlay({Effect::slideDown, 200ms});
        // The overlay is already hiding, so this second call must not add another exit or cut the
        // slide short.
        scenes.hideOverlay();
        run(200ms);
        EXPECT_EQ(events(), std::string("b create, b enter1, b tap, ") + (isModal ? "" : "a tap, ") +
                                "b exit, b destroy");
    }
    // With no overlay left, hiding must not start a fade that would block the tap below.
    scenes.hideOverlay(FADE);
    run(100ms);
    tap({10, 10});
    EXPECT_EQ(events(), "a tap");
}

TEST_F(Scenes, ANewOverlayOrSceneReplacesOneThatIsStillHiding) {
    scenes.showOverlay(B, 1);
    scenes.hideOverlay(FADE);
    run(100ms);
    // An overlay that is fading out no longer takes touches, so the tap goes through to a.
    tap({10, 10});
    scenes.showOverlay(C, 2);
    run(1s);
    tap({10, 10});
    EXPECT_EQ(events(), "b create, b enter1, a tap, b exit, b destroy, c create, c enter2, c tap");

    // A change of scene closes the overlay first, and going to the current scene exits and enters
    // it again.
    scenes.gotoScene(A, 3);
    stage.step();
    EXPECT_EQ(events(), "c exit, c destroy, a exit, a enter3");
    EXPECT_EQ(scenes.overlayName(), "");
}

}  // namespace
}  // namespace slots::stage
