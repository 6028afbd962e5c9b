/*
 * Checks how numbers are written, laid out and counted up with a bitmap font. The font is a made
 * sheet whose glyphs are each 10 by 20, so every expected box can be worked out by hand. Counting
 * is followed by running the game one frame at a time.
 */
#include "support/bare_game.hpp"

namespace slots {
namespace {

using namespace testing;

class Counter : public BareGameTest {
protected:
    Counter() {
        addSheet("fonts/1/gold", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "c", "d", "dd", "p"});
        start();
    }

    CounterPtr make(BitmapCounterConfig config = {}) {
        config.font = screen().getImageSheet("fonts", "gold");
        return screen().addCounter(view(), std::move(config));
    }
    /// The values of a count at one step a frame.
    std::vector<Credits> count(BitmapCounterWidget& counter, Credits from, Credits to, int shifts) {
        counter.drawValue(from);
        std::vector<Credits> shown;
        // One step lasts one frame, so reading after each frame catches every value. The handle is
        // inactive at once if there is nothing to count, and the list stays empty.
        for (const stage::Handle running = counter.countToNewValue(to, shifts, FRAME_TIME);
             running.isActive();) {
            run();
            shown.push_back(*counter.getValue());
        }
        return shown;
    }
};

TEST(Formatter, GroupsDigitsOrWritesAPercentage) {
    // The negative number shows that the sign counts as no digit: "-123,456", not "-,123,456".
    for (const auto& [value, text] :
         std::map<Credits, std::string>{{0, "0"},
                                        {999, "999"},
                                        {1000, "1,000"},
                                        {-123456, "-123,456"},
                                        {2'500'000'000, "2,500,000,000"},
                                        {Credits::max(), "9,223,372,036,854,775,807"}}) {
        EXPECT_EQ(Formatter().format(value), text);
    }
    EXPECT_EQ(Formatter::none().format(1234), "1234");
    // The value is in hundredths of a percent, padded with zeros: 7 becomes 0.07%.
    EXPECT_EQ(Formatter::newExperienceFormatter().format(5012), "50.12%");
    EXPECT_EQ(Formatter::newExperienceFormatter().format(7), "0.07%");
    EXPECT_EQ(Formatter::newExperienceFormatter().format(10000), "100.00%");
}

TEST_F(Counter, KeepsItsReferencePointAndFitsItsWidth) {
    // "1,234" has five glyphs, so 50 by 20 unscaled. With glyphs 4 wide and a margin of 1 it is 5
    // * 4 + 4 * 1 = 24. A maximum of 25 halves both sides, or just the width in the last case.
    const std::vector<std::pair<BitmapCounterConfig, Box>> cases{
        {{}, {-25, -10, 25, 10}},
        {{.at = {100, 50}, .refPoint = RIGHT_BOTTOM, .scaleChars = 2}, {0, 10, 100, 50}},
        {{.refPoint = LEFT_MIDDLE, .charSize = Size{4, 8}, .xMargin = 1}, {0, -4, 24, 4}},
        {{.refPoint = RIGHT_BOTTOM, .maxWidth = 25}, {-25, -10, 0, 0}},
        {{.refPoint = RIGHT_BOTTOM, .maxWidth = 25, .resizeOnlyHorizontally = true}, {-25, -20, 0, 0}}};
    for (const auto& [config, bounds] : cases) {
        const CounterPtr counter = make(config);
        counter->drawValue(2'500'000'000);  // leaves spare glyphs and a smaller scale behind
        counter->drawValue(1234);
        EXPECT_EQ(counter->text(), "1,234");
        EXPECT_EQ(counter->contentBounds(), bounds);
    }
}

TEST_F(Counter, DrawsTextsAsTheyAre) {
    const CounterPtr counter = make();
    counter->drawText("1000: 5%");
    // Eight characters of 10 each; the space takes a full place although the sheet has no frame
    // for it.
    EXPECT_EQ(counter->width(), 80);
    EXPECT_EQ(counter->getValue(), std::nullopt);
    EXPECT_THROW(counter->drawText("x"), stage::MissingFrame);
}

TEST_F(Counter, CountsInEvenStepsToTheExactTarget) {
    const CounterPtr counter = make();
    // The exact steps are 1033.3 and 1066.7, rounded. Below, a distance of 3 takes three steps,
    // not 19, so no value repeats.
    EXPECT_THAT(count(*counter, 1000, 1100, 3), ElementsAre(1033, 1067, 1100));
    EXPECT_THAT(count(*counter, 13, 10, 19), ElementsAre(12, 11, 10));
    EXPECT_THAT(count(*counter, 5, 5, 19), IsEmpty());
    // A double cannot hold this target, so the last value must not come from floating point.
    EXPECT_EQ(count(*counter, 0, Credits::max() - 1, 5).back(), Credits::max() - 1);

    // Even steps would begin with 5000; random endings may add to that, but not to the final
    // value.
    const std::vector<Credits> shown = count(*make({.useRandomEndings = true}), 0, 100'000, 20);
    EXPECT_THAT(shown.front(), AllOf(Gt(5000), Lt(6000)));
    EXPECT_EQ(shown.back(), 100'000);
}

TEST_F(Counter, TheLastValueAskedForIsTheOneThatStays) {
    const CounterPtr counter = make();
    counter->countToNewValue(1000);
    EXPECT_EQ(counter->getValue(), 1000) << "nothing was shown to count from";
    counter->countToNewValue(1500);
    counter->countToNewValue(1000);
    run(1s);
    EXPECT_EQ(counter->getValue(), 1000);
    counter->countToNewValue(1500);
    counter->drawValue(7);
    run(1s);
    EXPECT_EQ(counter->getValue(), 7);
}

}  // namespace
}  // namespace slots
