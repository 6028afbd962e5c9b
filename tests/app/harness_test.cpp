/*
 * Tests the harness that the other game tests rely on: its saves and restarts, its touches, its
 * way of failing and its handling of alerts. Most tests put a button of their own over a blank
 * lobby and count its releases, so no game scene affects the result.
 */
#include "tour/harness.hpp"

#include <gmock/gmock.h>

#include "stage/alert_presenter.hpp"
#include "stage/button.hpp"
#include "stage/stage.hpp"

namespace slots::tour {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Launch blank(Launch launch = {}) {
    // Replaces any blank scenes that the caller has set.
    launch.blankScenes = {"scenes.lobby"};
    return launch;
}

std::shared_ptr<stage::Button> addButton(Harness& game, Point at, Callback onRelease) {
    auto button = game.app().stage.topLayer().add<stage::Button>(game.app().stage, "Go", Size{60, 30});
    // The harness finds the button by this name.
    button->name = "go";
    button->setPosition(at);
    button->onRelease = std::move(onRelease);
    return button;
}

TEST(Harness, StartsFromTheGivenSaveAndRestartsOnTheSameFiles) {
    Harness game(blank({.level = 12, .balance = Credits{4321}}));
    EXPECT_EQ(game.user().level, 12);
    game.changeUser([](UserRecord& user) { user.balance += Credits{9}; });
    game.restart();
    // 4321 from the launch plus the 9 added before the restart.
    EXPECT_EQ(game.user().balance, Credits{4330});
}

TEST(Harness, TapsLandOnEveryDevice) {
    for (const auto& device : platform::deviceNames()) {
        Harness game(blank({.device = device}));
        int taps = 0;
        addButton(game, {445, 300}, [&] { ++taps; });
        game.tap("go");
        // A release away from the button must not count, so the total stays at 1.
        game.drag("go", {100, 100});
        EXPECT_EQ(taps, 1) << device;
    }
}

TEST(Harness, FailsOnAnErrorAMissingSoundAndAWaitThatRunsOut) {
    Harness game(blank());
    EXPECT_THAT([&] { game.waitForNode("nothing", 1s); }, ThrowsMessage<Failure>(HasSubstr("nothing")));
    game.device().audio.load("absent.wav", platform::SoundKind::effect);
    // Loading a missing sound does not throw by itself; the failure comes with the next step.
    EXPECT_THAT([&] { game.step(); }, ThrowsMessage<Failure>(HasSubstr("absent.wav")));
    addButton(game, {240, 160}, [] { throw std::runtime_error("Broken"); });
    EXPECT_THAT([&] { game.tap("go"); }, ThrowsMessage<Failure>(HasSubstr("Broken")));
}

TEST(Alerts, AreModalAndAnsweredInTurn) {
    Harness game(blank());
    int taps = 0;
    addButton(game, {40, 20}, [&] { ++taps; });
    std::vector<std::size_t> answers;
    const auto record = [&](std::size_t button) { answers.push_back(button); };

    // The finger is already down when the alerts appear. Neither its release nor a new tap may
    // reach the button beneath them.
    game.press("go");
    game.device().dialogs.showAlert({"First", "", {"No", "Yes"}}, record);
    game.device().dialogs.showAlert({"Second", "", {"Yes", "No"}}, record);
    game.waitForAlert();
    game.release();
    game.tap("go");
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(game.seesText("Second"));

    // Sliding from one answer to the other chooses neither, or `answers` would get an extra entry.
    game.drag(stage::alertButtonName("No"), stage::alertButtonName("Yes"));
    game.answerAlert("Yes");
    game.answerAlert("Yes");
    // "Yes" is at index 1 in the first alert and at 0 in the second, which shows that the answers
    // come in order and from the right alert.
    EXPECT_THAT(answers, testing::ElementsAre(1, 0));
    game.tap("go");
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace slots::tour
