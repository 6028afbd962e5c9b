/*
 * Checks the timers, tweens and coroutine tasks of a Scope, and what becomes of them on
 * cancellation, errors and a held game. Time moves only through stage.step(), one frame of a
 * sixtieth of a second each, and callbacks write into the fixture's log in the order they run. The
 * tasks in the class are building blocks for the tests further down.
 */
#include "stage/stage_fixture.hpp"

namespace slots::stage {
namespace {

class Scopes : public StageFixture {
public:
    // Takes the node by value, so the coroutine keeps its own pointer across each wait.
    Task fadeThenWait(NodePtr node) {
        co_await scope.tween(node, {.alpha = 0}, 100ms);
        note("faded");
        co_await scope.wait(100ms);
    }

    Task timeline(NodePtr node) {
        // A shared_ptr calls its deleter even for a null pointer, so "unwound" is noted when the
        // coroutine's locals are destroyed, whether it finished or was cancelled.
        const std::shared_ptr<void> local(nullptr, [this](void*) { note("unwound"); });
        note("started");
        co_await fadeThenWait(node);
        note("done");
    }

    Task cancelOwnScope() {
        const std::shared_ptr<void> local(nullptr, [this](void*) { note("unwound"); });
        co_await scope.wait(10ms);
        // The task that cancels its own scope runs on to its next co_await and is unwound there.
        scope.cancelAll();
        note("cancelled");
        co_await scope.wait(10ms);
        note("too late");
    }

    Task failLater() {
        co_await scope.wait(10ms);
        throw std::runtime_error("boom");
    }

    Task awaitBoth(Handle first, Task second) {
        co_await first;
        co_await second;
        note("both");
    }
};

TEST_F(Scopes, TimersFireByDeadlineThenByAgeAndCatchUp) {
    scope.after(12ms, noting("late"));
    scope.every(5ms, noting("tick"), 3).then(noting("counted"));
    scope.after(10ms, noting("tie"));
    // A timer set from a callback waits for the next step, even with no delay; otherwise it could
    // keep one step busy for ever.
    scope.after(0ms, [&] { scope.after(0ms, noting("next frame")); });
    EXPECT_EQ(events(), "");
    stage.step();
    // One frame covers about 16.7 ms, so ticks are due at 5, 10 and 15. At 10 the older timer goes
    // before "tie", and 12 falls before the last tick.
    EXPECT_EQ(events(), "tick, tick, tie, late, tick, counted");
    run(1s);
    EXPECT_EQ(events(), "next frame");
}

TEST_F(Scopes, EndlessTimersDoNotDrift) {
    int seconds = 0, fractions = 0, frames = 0;
    scope.every(1s, [&] { ++seconds; });
    scope.every(2.5ms, [&] { ++fractions; });
    // A zero interval means once per frame, not endlessly within one: 600 s x 60 = 36000.
    scope.every(0ms, [&] { ++frames; });
    run(600s);
    EXPECT_EQ(seconds, 600);
    EXPECT_EQ(fractions, 240000);
    EXPECT_EQ(frames, 36000);
}

TEST_F(Scopes, AStepRunsAnswersTimersTweensThenFrameListeners) {
    scope.onFrame([&](Millis now) { note(now == FRAME_TIME ? "first" : "wrong time"); });
    scope.onFrame([&](Millis) { note("second"); });
    scope.tween(top.addGroup(), {.x = 1}, 0ms).then(noting("tween"));
    // The error goes to the listener and must not stop the timers that follow.
    scope.after(0ms, [] { throw std::runtime_error("boom"); });
    scope.after(0ms, noting("timer"));
    // An answer posted by an answer is left for the next step.
    answers.post([&] { answers.post(noting("too early")); });
    answers.post(noting("answer"));
    stage.step();
    EXPECT_EQ(events(), "answer, error: boom, timer, tween, first, second");
}

TEST_F(Scopes, TweensStartAfterTheirDelayFromTheValuesOfThatMoment) {
    const NodePtr node = top.addRect({0, 0, 40, 40}, {});
    scope
        .tween(node, {.x = 100, .width = -40}, 200ms,
               {.easing = Easing::inQuad, .delay = 100ms, .delta = true})
        .onStart([&] { node->x = 1000; })
        .then(noting("done"));
    scope.tween(node, {.scale = 3});
    run(200ms);
    EXPECT_NEAR(node->x, 1025, 1e-6);
    // The other tween uses the default duration and is two fifths of the way from 1 to 3.
    EXPECT_NEAR(node->yScale, 1.8, 1e-6);
    run(100ms);
    EXPECT_EQ(node->x, 1100);
    EXPECT_EQ(node->width(), 0);
    EXPECT_EQ(events(), "done");
}

TEST_F(Scopes, EasingsRiseFromZeroToOne) {
    using enum Easing;
    for (const auto [in, out, inOut] :
         {std::array{inQuad, outQuad, inOutQuad}, {inExpo, outExpo, inOutExpo}}) {
        EXPECT_LT(ease(in, 0.5), 0.3);
        EXPECT_GT(ease(out, 0.5), 0.7);
        EXPECT_DOUBLE_EQ(ease(inOut, 0.5), 0.5);
        for (const Easing easing : {in, out, inOut}) {
            // Compares neighbouring twentieths, so a flat stretch would fail as well as a drop.
            for (int i = 0; i < 20; ++i) EXPECT_LT(ease(easing, i / 20.0), ease(easing, (i + 1) / 20.0));
        }
    }
}

TEST_F(Scopes, CancellingKeepsTheValueAndNeverCompletes) {
    const NodePtr node = top.addGroup();
    const Handle tween = scope.tween(node, {.x = 100}, 200ms).then(noting("done"));
    const Handle blink = scope.blink(node, 200ms);
    run(100ms);
    tween.cancel();
    blink.cancel();
    run(1s);
    // Cancelling again must do nothing; the values below are those of 100 ms, halfway through both
    // effects.
    tween.cancel();
    EXPECT_NEAR(node->x, 50, 1e-6);
    EXPECT_NEAR(node->alpha, 0, 1e-6);
    EXPECT_EQ(events(), "");
}

TEST_F(Scopes, ACallbackMayDestroyItsOwnScope) {
    auto own = std::make_unique<Scope>(stage);
    // The captured text is read after the scope is gone, so the running callback must be kept
    // alive until it returns. It is long so that it lies on the heap in common libraries. Further
    // ticks due in the same frame must not fire.
    own->every(1ms, [&, text = std::string(40, 'x')] {
        own.reset();
        note(text.substr(39));
    });
    own->after(5ms, noting("outlived"));
    run(100ms);
    EXPECT_EQ(events(), "x");
}

TEST_F(Scopes, EndingAScopeSilencesItsChildrenAndGuardedAnswers) {
    Scope child = scope.child();
    child.after(10ms, noting("child"));
    answers.post(child.guard(noting("stale answer")));
    scope.cancelAll();
    // cancelAll() ends what was issued before it, but the child stays usable: a guard made
    // afterwards lets its answer through.
    answers.post(child.guard(noting("fresh answer")));
    run(100ms);
    EXPECT_EQ(events(), "fresh answer");
}

TEST_F(Scopes, ATaskRunsTopToBottomEvenWhenItsNodeIsRemoved) {
    const NodePtr node = top.addGroup();
    scope.run(timeline(node)).then(noting("then"));
    EXPECT_EQ(events(), "started");
    node->removeSelf();
    // Fade and wait take 100 ms each, and the tween keeps its time though the node is gone. The
    // last frame is stepped separately to show that `then` runs after the task has unwound.
    run(200ms - FRAME_TIME);
    EXPECT_EQ(events(), "faded");
    stage.step();
    EXPECT_EQ(events(), "done, unwound, then");
}

TEST_F(Scopes, ACancelledTaskStopsWhereItStands) {
    const NodePtr node = top.addGroup();
    const Handle task = scope.run(timeline(node));
    // Halfway through the fade, inside the inner task: cancelling the outer one ends both and
    // leaves alpha at 0.5.
    run(50ms);
    task.cancel();
    run(1s);
    EXPECT_EQ(events(), "started, unwound");
    EXPECT_NEAR(node->alpha, 0.5, 1e-6);

    scope.run(cancelOwnScope());
    run(1s);
    EXPECT_EQ(events(), "cancelled, unwound");
}

TEST_F(Scopes, AnErrorInAnInnerTaskReachesTheErrorListener) {
    const Handle answer = scope.pending();
    scope.run(awaitBoth(answer, failLater()));
    // The inner task's error stays unreported until the outer one gets as far as awaiting it.
    run(1s);
    EXPECT_EQ(events(), "");
    answer.complete();
    run(1s);
    EXPECT_EQ(events(), "error: boom");
}

TEST_F(Scopes, AHeldGameWaitsWhileTheDeviceClockGoesOn) {
    bool held = false;
    stage.holdWhile([&] { return held; });
    const NodePtr node = top.addGroup();
    scope.tween(node, {.alpha = 0}, 100ms);
    scope.every(50ms, noting("game tick"), 2);
    Scope device(stage, Scope::Clock::device);
    device.every(50ms, noting("device tick"), 2);
    run(50ms);
    EXPECT_EQ(events(), "game tick, device tick");

    held = true;
    answers.post(noting("answer"));
    const Millis then = stage.now();
    const double alpha = node->alpha;
    // Steps are counted here because run() waits for the stage's clock, which stands still while
    // the game is held.
    for (int frame = 0; frame < 60; ++frame) stage.step();
    EXPECT_EQ(events(), "device tick");
    EXPECT_EQ(stage.now(), then);
    EXPECT_EQ(node->alpha, alpha);

    // It goes on from where it stood, without catching up.
    held = false;
    stage.step();
    // Only the answer held back arrives. The tick due at 100 ms of game time is still ahead, since
    // the held second does not count.
    EXPECT_EQ(events(), "answer");
    run(50ms);
    EXPECT_EQ(events(), "game tick");
    EXPECT_EQ(node->alpha, 0);
}

}  // namespace
}  // namespace slots::stage
