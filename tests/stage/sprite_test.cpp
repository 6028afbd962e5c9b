/*
 * Checks the events and timing of sprite sequences, from normal playback to removal by a listener.
 * Frames 1, 2 and 3 are as wide as their numbers, so width() tells which one is showing. The log
 * gives each frame as a number, with a word before it for a special phase.
 */
#include "stage/stage_fixture.hpp"

namespace slots::stage {
namespace {

class Sprites : public StageFixture {
protected:
    SpritePtr watched(Millis time, int loops, LoopDirection direction = LoopDirection::forward) {
        SpritePtr sprite = top.addSprite(
            {{"run", {frame(1), frame(2), frame(3)}, time, loops, direction}, {"rest", {frame(9)}}});
        sprite->setSpriteListener([this](const SpriteEvent& event) {
            // Indexed by the phase's enum value, so the order must follow the enum; an ordinary
            // next frame has no word.
            constexpr std::array PHASES{"began ", "", "bounce ", "loop ", "ended "};
            note(PHASES.at(static_cast<int>(event.phase)) + std::to_string(event.frame));
        });
        sprite->play();
        return sprite;
    }
};

TEST_F(Sprites, ReportEveryFrameAndEndOnTime) {
    struct Case {
        Millis time;
        int loops;
        LoopDirection direction;
        Millis lasts;
        const char* events;
        double restsOn;
    };
    using enum LoopDirection;
    for (const Case& each : {
             Case{300ms, 1, forward, 300ms, "began 1, 2, 3, ended 3", 3},
             Case{300ms, 2, forward, 600ms, "began 1, 2, 3, loop 1, 2, 3, ended 3", 3},
             Case{400ms, 2, bounce, 800ms, "began 1, 2, bounce 3, 2, loop 1, 2, bounce 3, 2, 1, ended 1", 1},
             Case{10ms, 1, forward, FRAME_TIME, "began 1, 2, 3, ended 3", 3},
             Case{0ms, 1, forward, 3 * FRAME_TIME, "began 1, 2, 3, ended 3", 3},
         }) {
        SCOPED_TRACE(each.events);
        const SpritePtr sprite = watched(each.time, each.loops, each.direction);
        run(each.lasts - FRAME_TIME);
        EXPECT_TRUE(sprite->isPlaying());
        stage.step();
        EXPECT_FALSE(sprite->isPlaying());
        run(1s);
        EXPECT_EQ(events(), each.events);
        EXPECT_EQ(sprite->width(), each.restsOn);
    }
}

TEST_F(Sprites, ResumeWhenPausedRestartWhenFinishedAndStopOnANewSequence) {
    const SpritePtr sprite = watched(300ms, 1);
    run(150ms);
    sprite->pause();
    run(1s);
    sprite->play();
    // 150 ms before and after the pause add up to the full 300, with no second "began".
    run(150ms);
    EXPECT_EQ(events(), "began 1, 2, 3, ended 3");

    sprite->play();
    run(100ms);
    sprite->setSequence("rest");
    run(1s);
    EXPECT_EQ(events(), "began 1, 2");
    EXPECT_EQ(sprite->width(), 9);
    EXPECT_THROW(sprite->setSequence("fly"), MissingFrame);
}

TEST_F(Sprites, MayBeRemovedByTheirOwnListenerInTheMiddleOfACatchUp) {
    // The returned pointer is gone after this line; the sprite lives on through its group.
    Sprite& sprite = *watched(1ms, 0);
    // Replaces the listener from watched(). It still receives frame 1, because play() itself
    // reports nothing before the next step.
    sprite.setSpriteListener([&](const SpriteEvent& event) {
        if (event.frame == 2) sprite.removeSelf();
        note(std::to_string(event.frame));
    });
    run(100ms);
    EXPECT_EQ(events(), "1, 2");
}

}  // namespace
}  // namespace slots::stage
