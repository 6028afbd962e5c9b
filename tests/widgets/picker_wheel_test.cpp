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

    /// By default a drum taller than the screen, so that a touch can reach it beyond the band where one may
    /// begin.
    PickerWheel& addWheel(int labels, int value, Point centre = {240, 160}, double height = 600) {
        wheel.emplace(screen().scene().scope, view(),
                      PickerWheelOptions{.centre = centre,
                                         .backgroundSize = {60, height},
                                         .touchWidth = 60,
                                         .touchHeight = fromArt(840),
                                         .reel1Mask = FADING_MASK,
                                         .reel2Mask = FRONT_MASK,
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

    static inline const stage::Frame FADING_MASK{.size = {50, 140}};
    static inline const stage::Frame FRONT_MASK{.size = {50, 20}};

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

TEST_F(PickerWheelTest, EachNumberHasACopyAtFullStrengthAndOneThatFadesEachUnderItsOwnMask) {
    PickerWheel& drum = addWheel(20, 10);
    drum.scroll(2);
    run(3 * FRAME_TIME);
    ASSERT_NEAR(drum.offset(), -10.8, 1e-9);
    for (int value = 8; value <= 13; ++value) {
        SCOPED_TRACE(value);
        const stage::Text& front = drum.frontLabel(value);
        const stage::Text& fading = drum.fadingLabel(value);
        const double distance = std::abs((value - 10) * ROW - 10.8);
        EXPECT_EQ(front.alpha, 1);
        EXPECT_NEAR(fading.alpha, 1 - distance * 0.006, 1e-9);
        EXPECT_NEAR(fading.yScale, 1 - distance * 0.01, 1e-9);
        EXPECT_EQ(front.contentBounds(), fading.contentBounds());
    }
    // The masks stay centred on the drum while the labels under them move.
    const Point centre = view().localToContent({240, 160});
    for (const auto& [label, frame] :
         {std::pair(&drum.frontLabel(10), FRONT_MASK), {&drum.fadingLabel(10), FADING_MASK}}) {
        const stage::Group& group = *label->parent();
        ASSERT_TRUE(group.mask);
        EXPECT_EQ(group.mask->frame, frame);
        EXPECT_EQ(group.localToContent(group.mask->position), centre);
    }
}

TEST_F(PickerWheelTest, ALabelIsSquashedAboutItsEdgeFartherFromTheCentreLine) {
    PickerWheel& drum = addWheel(20, 10);
    run();
    // A turn moves the drum up by a fifth of a row in each frame, and ends on the row line.
    drum.scroll(1);
    std::optional<Box> above;
    std::optional<Box> below;
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        run();
        const Box upper = drum.frontLabel(8).contentBounds();
        const Box lower = drum.fadingLabel(12).contentBounds();
        if (above) {
            EXPECT_NEAR(upper.yMin - above->yMin, -0.2 * ROW, 1e-9) << "the upper edge of one above";
            EXPECT_NEAR(lower.yMax - below->yMax, -0.2 * ROW, 1e-9) << "the lower edge of one below";
            EXPECT_GT(std::abs(upper.yMax - above->yMax - -0.2 * ROW), 0.1) << "the near edge is squashed";
        }
        above = upper, below = lower;
    }
    const double yScale = drum.frontLabel(11).yScale;
    const double alpha = drum.fadingLabel(11).alpha;
    run();
    ASSERT_EQ(drum.offset(), -ROW);
    EXPECT_EQ(drum.frontLabel(11).yScale, yScale) << "one exactly on the line stays as it was";
    EXPECT_EQ(drum.fadingLabel(11).alpha, alpha);
    EXPECT_NEAR(yScale, 1 - 0.2 * ROW * 0.01, 1e-9);
}

TEST_F(PickerWheelTest, ATouchOnANumberTurnsTheDrumAlsoBeyondTheStrip) {
    // The strip reaches 50 units from the centre line, and the labels show, as far as the masks let them, a
    // row beyond that.
    PickerWheel& drum = addWheel(20, 10, {240, 160}, 100);
    run();
    const Box label = drum.frontLabel(13).contentBounds();
    const Point onIt{240, (std::max(label.yMin, 210.0) + label.yMax) / 2};
    ASSERT_GT(onIt.y, 210);
    ASSERT_LT(onIt.y, label.yMax);

    slowDrag({label.xMax + 2, onIt.y}, -2 * ROW);
    run(1s);
    EXPECT_EQ(begun, 0) << "beside the number, at the same height";

    slowDrag(onIt, -2 * ROW);
    run(1s);
    EXPECT_EQ(begun, 1);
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

// Half a row from two numbers, the drum reads the lower of the two, whichever way it was turned.
TEST_F(PickerWheelTest, HalfwayBetweenTwoNumbersTheLowerIsNearest) {
    PickerWheel& drum = addWheel(20, 10);
    drum.setEnableCallback(true);
    run();
    touch(stage::TouchPhase::began, {240, 160});
    touch(stage::TouchPhase::moved, {240, 160 - ROW / 2});
    run();
    EXPECT_EQ(drum.value(), 10) << "halfway to 11";
    EXPECT_THAT(reported, IsEmpty());
    touch(stage::TouchPhase::moved, {240, 160 + ROW / 2});
    run();
    EXPECT_EQ(drum.value(), 9) << "halfway to 9";
    EXPECT_THAT(reported, ElementsAre(9));
    touch(stage::TouchPhase::ended, {240, 160 + ROW / 2});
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
