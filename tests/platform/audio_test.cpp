/*
 * Plays a one-second tune on the headless device and checks loops, pauses, fades and completion
 * callbacks. Time passes through device.run(), and the callbacks from noting() gather in
 * completions for the tests to read.
 */
#include <gmock/gmock.h>

#include "platform/headless/headless_platform.hpp"

namespace slots::platform {
namespace {

using testing::ElementsAre;

struct AudioChannel : testing::Test {
    AudioChannel() { device.addResource("tune.ogg"); }

    /// Lasts a second.
    std::shared_ptr<Sound> tune() {
        return audio.load(device.files.fullPath({Folder::resources, "tune.aac"}), SoundKind::stream);
    }
    PlayOptions noting(int loops = 0) {
        return {loops, [this](bool finished) { completions.push_back(finished); }};
    }

    HeadlessPlatform device{{.ownResources = true}};
    HeadlessAudio& audio = device.audio;
    std::vector<bool> completions;
};

TEST_F(AudioChannel, AReleasedSoundPlaysItsLoopsAndDoesNotCountPauses) {
    // Two loops mean three passes, 3 s in all. With 2900 ms before the pause and 200 ms after it,
    // the end is reached only if the 5 s between do not count.
    audio.play(32, tune(), noting(2));
    device.run(2900ms);
    audio.pause(32);
    device.run(5s);
    EXPECT_TRUE(audio.isPaused(32));
    audio.resume(32);
    EXPECT_TRUE(completions.empty());
    device.run(200ms);
    EXPECT_THAT(completions, ElementsAre(true));
    EXPECT_FALSE(audio.isPlaying(32));
}

TEST_F(AudioChannel, StoppingOrReplacingCompletesLaterAndUnfinished) {
    audio.play(1, tune(), noting(LOOP_FOREVER));
    audio.play(1, tune(), noting());
    audio.stop(1);
    // Nothing is left to stop, so no third completion may follow.
    audio.stop(1);
    EXPECT_TRUE(completions.empty());
    device.run();
    EXPECT_THAT(completions, ElementsAre(false, false));
}

TEST_F(AudioChannel, FadesEvenlyAndRewinds) {
    const auto sound = tune();
    audio.play(1, sound);
    audio.fade(1, 0, 1s);
    device.run(750ms);
    EXPECT_NEAR(audio.volume(1), 0.25, 1e-6);
    // Without the rewind the tune would end at 1 s. With it, 750 ms more finish the fade but not
    // the tune.
    audio.rewind(*sound);
    device.run(750ms);
    EXPECT_EQ(audio.volume(1), 0);
    EXPECT_TRUE(audio.isPlaying(1));
}

}  // namespace
}  // namespace slots::platform
