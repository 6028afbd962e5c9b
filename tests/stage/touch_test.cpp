/*
 * Sends touches and keys to a small stage and checks who hears of them. Listeners and button
 * callbacks write words into one log through note(), and events() joins that log and empties it,
 * so each comparison covers just what happened since the one before. Nodes added later lie in
 * front, which is why the order of the pane() calls decides the expected order.
 */
#include "stage/button.hpp"
#include "stage/stage_fixture.hpp"
#include "stage/text_field.hpp"

namespace slots::stage {
namespace {

using enum TouchPhase;

constexpr Point INSIDE{10, 10};
constexpr Point OUTSIDE{300, 300};

// The phase's number is the index, so the words must keep the order of TouchPhase; at() throws for
// a phase beyond the four.
std::string phaseName(TouchPhase phase) {
    return std::array{"began", "moved", "ended", "cancelled"}.at(static_cast<int>(phase));
}

class Touches : public StageFixture {
protected:
    void listen(Node& node, const std::string& name, bool consumes) {
        // The closure holds its own copy of the name, so a temporary string may be passed in.
        node.setTouchListener([=, this](const TouchEvent&) {
            note(name);
            return consumes;
        });
    }

    RectPtr pane(Group& parent, const std::string& name, bool consumes) {
        RectPtr rect = parent.addRect({0, 0, 100, 100}, {});
        listen(*rect, name, consumes);
        return rect;
    }

    ButtonPtr button() {
        // The two looks differ only in width, so width() tells them apart: 80 at rest, 81 while
        // pressed.
        ButtonPtr made = top.add<Button>(frame(80), frame(81));
        made->onEvent = [this](const TouchEvent& event) { note(phaseName(event.phase)); };
        made->onRelease = noting("release");
        return made;
    }
};

TEST_F(Touches, FallThroughAndBubbleUntilConsumed) {
    pane(top, "never", true);
    pane(top, "floor", true);
    const GroupPtr view = top.addGroup();
    listen(*view, "view", false);
    // The clip leaves INSIDE out, yet the children are still touched: clipping limits drawing, not
    // hits.
    view->clip = Box{50, 50, 60, 60};
    pane(*view, "faint", false)->alpha = 0.01;
    pane(*view, "transparent", true)->alpha = 0;
    pane(*view, "hidden", true)->isVisible = false;
    // INSIDE is about 56.6 from the middle of the square. Turned by 45 degrees, its side lies only
    // 50 away in that direction, so the touch misses.
    pane(*view, "turned away", true)->rotation = 45;
    pane(*view, "front", false);
    view->addRect({0, 0, 100, 100}, {});

    touch(began, INSIDE);
    EXPECT_EQ(events(), "front, faint, view, floor");
    // No listener took the focus, so the move is looked up afresh by position and finds nothing,
    // although "floor" consumed the beginning.
    touch(moved, OUTSIDE);
    EXPECT_EQ(events(), "");
}

TEST_F(Touches, FocusFollowsOneFingerEvenToAHiddenNode) {
    pane(top, "floor", true);
    const RectPtr handle = top.addRect({0, 0, 100, 100}, {});
    handle->setTouchListener([&](const TouchEvent& event) {
        if (event.phase == began) event.takeFocus();
        note(phaseName(event.phase) + " from " + std::to_string(std::lround(event.start.x)));
        return true;
    });
    touch(began, INSIDE);
    handle->isVisible = false;
    touch(began, INSIDE, 1);
    touch(moved, OUTSIDE);
    // Cancelling also ends the focus: the "ended" that follows goes by position again and reaches
    // "floor", as the handle is hidden.
    stage.cancelTouches();
    touch(ended, INSIDE);
    EXPECT_EQ(events(), "began from 10, floor, moved from 10, cancelled from 10, floor");
}

TEST_F(Touches, AButtonIsReleasedOnlyByTheFingerThatPressedItAndOnlyOnIt) {
    pane(top, "floor", true);
    const ButtonPtr spin = button();
    touch(began, INSIDE);
    EXPECT_EQ(spin->width(), 81);
    // The second finger lands on a button already held. The button swallows it without an event,
    // so "floor" stays silent too.
    touch(began, INSIDE, 1);
    touch(ended, INSIDE, 1);
    touch(moved, OUTSIDE);
    EXPECT_EQ(spin->width(), 80);
    touch(ended, OUTSIDE);
    EXPECT_EQ(events(), "began, moved, cancelled");

    touch(began, OUTSIDE);
    touch(ended, INSIDE);
    EXPECT_EQ(events(), "");
    tap(INSIDE);
    EXPECT_EQ(events(), "began, ended, release");
}

TEST_F(Touches, ADisabledButtonSwallowsTouchesAndSpoilsARunningOne) {
    pane(top, "floor", true);
    const ButtonPtr spin = button();
    touch(began, INSIDE);
    spin->setEnabled(false);
    spin->setEnabled(true);
    touch(ended, INSIDE);
    spin->setEnabled(false);
    tap(INSIDE);
    EXPECT_EQ(events(), "began, cancelled");
}

TEST_F(Touches, AButtonWithOneLookDarkensWhileHeldAndKeepsItsTint) {
    const ButtonPtr gift = top.add<Button>(frame(), frame());
    // A reference to the live colour, so later checks see each change without asking again.
    Color& tint = gift->image()->fillColor;
    tint = Color::grey(0.5, 0.8);
    touch(began, INSIDE);
    EXPECT_LT(tint.r, 0.5);
    EXPECT_EQ(tint.a, 0.8);
    touch(moved, OUTSIDE);
    EXPECT_EQ(tint, Color::grey(0.5, 0.8));

    const ButtonPtr spin = button();
    // Finger 0 still holds the first button, hence finger 1. This button has a pressed look of its
    // own and is not darkened.
    touch(began, INSIDE, 1);
    EXPECT_EQ(spin->image()->fillColor, Color::white());
}

TEST_F(Touches, AButtonMayRemoveItself) {
    Button& close = *button();
    close.onPress = [&] { close.removeSelf(); };
    tap(INSIDE);
    EXPECT_EQ(events(), "began");
}

TEST_F(Touches, ATextFieldTakesKeysOnceTapped) {
    using Kind = platform::KeyInput::Kind;
    const auto field = top.add<TextField>(stage, Size{160, 30});
    field->onInput = [&](InputPhase phase) {
        if (phase == InputPhase::submitted) note(field->text());
    };
    stage.key({Kind::text, "lost"});
    tap(INSIDE);
    // "ж" takes two bytes in UTF-8. The backspace must remove both and leave "a", to which "b" is
    // added.
    for (const auto& key :
         {platform::KeyInput{Kind::text, "aж"}, {Kind::backspace}, {Kind::text, "b"}, {Kind::submit}}) {
        stage.key(key);
    }
    EXPECT_EQ(events(), "ab");
}

}  // namespace
}  // namespace slots::stage
