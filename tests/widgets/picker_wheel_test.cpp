#include "widgets/picker_wheel.hpp"

#include <gmock/gmock.h>

#include "base/layout.hpp"
#include "support/bare_game.hpp"

namespace slots {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double ROW = PickerWheel::ROW_HEIGHT;

class PickerWheelTest : public BareGameTest {
protected:
    PickerWheelTest() { start(); }

    /// A drum taller than the screen, so that a touch can reach it beyond the band where one may begin.
    PickerWheel& addWheel(int labels, int value, Point centre = {240, 160}) {
        wheel.emplace(screen().scene().scope, view(),
                      PickerWheelOptions{.centre = centre,
                                         .backgroundSize = {60, 600},
                                         .touchWidth = 60,
                                         .touchHeight = fromArt(840),
                                         .callBack = [this](int lines) { reported.push_back(lines); },
                                         .scrollBeginCallback = [this] { ++begun; },
                                         .scrollEndCallback = [this] { ++ended; }});
        wheel->setLabels(labels, value);
        return *wheel;
    }
    void touch(stage::TouchPhase phase, Point at) { game->touch({0, phase, app().stage.toScreen(at)}); }
    /// A finger that goes down by `distance` in steps too short to count as noise, and rests before it lets
    /// go.
    void slowDrag(Point from, double distance) {
        touch(stage::TouchPhase::began, from);
        for (double moved = 0; std::abs(moved) < std::abs(distance);) {
            moved += std::clamp(distance - moved, -10.0, 10.0);
            touch(stage::TouchPhase::moved, {from.x, from.y + moved});
            run();
        }
        run(100ms);
        touch(stage::TouchPhase::ended, {from.x, from.y + distance});
    }

    std::optional<PickerWheel> wheel;
    std::vector<int> reported;
    int begun = 0;
    int ended = 0;
};

TEST_F(PickerWheelTest, ATouchMustBeginWithinTheBandAroundTheCentreLine) {
    PickerWheel& drum = addWheel(20, 10, {240, 0});
    drum.setEnableCallback(true);
    const double band = fromArt(840);
    slowDrag({240, band + 5}, -2 * ROW);
    run(1s);
    EXPECT_EQ(begun, 0);
    EXPECT_EQ(drum.offset(), 0);

    slowDrag({240, band - 5}, -2 * ROW);
    run(1s);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(drum.value(), 12);
}

TEST_F(PickerWheelTest, ASnapEndsWhereTheDrumReadsAsAWholeRowAndLeavesItThere) {
    PickerWheel& drum = addWheel(20, 10);
    // Rows of travel of the finger, downwards; the value that the drum comes to rest on, and where, in
    // content units. It stays above its first place, where it follows the finger one to one, and creeps a
    // twelfth of a row in each frame.
    const struct {
        double rows;
        int value;
        double restsAt;
    } drags[] = {{-1.4, 11, -17.7}, {-1.6, 13, -54}, {-0.3, 13, -53.4}, {1.4, 12, -35.7}, {1.6, 10, 0.6}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.rows);
        slowDrag({240, 160}, drag.rows * ROW);
        run(1s);
        EXPECT_EQ(drum.value(), drag.value);
        EXPECT_NEAR(drum.offset(), drag.restsAt, 1e-9);
    }
}

TEST_F(PickerWheelTest, ReportsOnlyWhileSwitchedOnAndNeverInItsFirstFrame) {
    PickerWheel& drum = addWheel(20, 5);
    drum.scroll(2);
    run(1s);
    EXPECT_EQ(drum.value(), 7);
    EXPECT_THAT(reported, IsEmpty()) << "a new drum is silent";

    drum.setEnableCallback(true);
    drum.scroll(1);
    run(1s);
    drum.setEnableCallback(false);
    drum.scroll(-3);
    run(1s);
    drum.setEnableCallback(true);
    run(1s);
    EXPECT_THAT(reported, ElementsAre(8)) << "nor are the lost values told later";

    // Before the first frame of new labels, a finger turns the drum by two rows: that is where it starts.
    reported.clear();
    drum.setLabels(20, 5);
    touch(stage::TouchPhase::began, {240, 160});
    touch(stage::TouchPhase::moved, {240, 160 + 40});
    run();
    EXPECT_THAT(reported, IsEmpty());
    touch(stage::TouchPhase::moved, {240, 160 + 60});
    run();
    EXPECT_THAT(reported, ElementsAre(2));
    touch(stage::TouchPhase::ended, {240, 160 + 60});
}

TEST_F(PickerWheelTest, AShiftOfNoRowsLeavesTheDrumToWhatItIsDoing) {
    PickerWheel& drum = addWheel(20, 10);
    drum.setEnableCallback(true);
    struct Flick {
        std::vector<double> offsets;
        std::vector<int> reported;
        int ended = 0;
        bool operator==(const Flick&) const = default;
    };
    // A flick downwards, followed frame by frame while the finger drags, the drum coasts and creeps to a row,
    // and for a while after it rests.
    const auto flick = [&](std::optional<int> zeroInFrame) {
        drum.setLabels(20, 10);
        run();
        reported.clear();
        ended = 0;
        Flick seen;
        touch(stage::TouchPhase::began, {240, 160});
        for (int frame = 0; frame < 90; ++frame) {
            if (frame < 6) touch(stage::TouchPhase::moved, {240, 160 + 10.0 * (frame + 1)});
            if (frame == 6) touch(stage::TouchPhase::ended, {240, 220});
            if (frame == zeroInFrame) drum.scroll(0);
            run();
            seen.offsets.push_back(drum.offset());
        }
        seen.reported = reported;
        seen.ended = ended;
        return seen;
    };
    const Flick alone = flick(std::nullopt);
    ASSERT_EQ(alone.ended, 1);
    ASSERT_GE(alone.reported.size(), 4U) << "the flick carries the drum on for some rows";
    ASSERT_EQ(alone.offsets.end()[-1], alone.offsets.end()[-10]) << "and leaves it resting";

    std::vector<int> framesWhereItMattered;
    for (int frame = 0; frame < 90; ++frame) {
        if (flick(frame) != alone) framesWhereItMattered.push_back(frame);
    }
    EXPECT_THAT(framesWhereItMattered, IsEmpty());
}

}  // namespace
}  // namespace slots
