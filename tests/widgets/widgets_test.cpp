/*
 * Tests the small widgets on a running game with a wide screen. A button at the far left edge
 * serves as a probe: its count of taps shows whether a pane let a touch through. Most checks
 * depend on time, so the lengths of the runs place each check before, during or after an effect.
 */
#include "support/bare_game.hpp"
#include "widgets/glass_pane.hpp"
#include "widgets/label.hpp"
#include "widgets/loading_glass_pane_widget.hpp"
#include "widgets/random_delay_sprite_animation.hpp"

namespace slots {
namespace {

using namespace testing;

// Left of the content's origin, in the margin that a wide screen adds, so a pane covers it only if
// it reaches beyond the content.
constexpr Point LEFT_EDGE{-78, 160};  // of a screen twice as wide as high
constexpr stage::Route<Callback> DIALOG{"dialog"};

class Dialog : public GameOverlay<Callback> {
public:
    explicit Dialog(App& theApp) : GameOverlay(theApp, "DIALOG") {}

private:
    void createScene(const Callback& /*close*/) override {
        // The button runs the callback given as the route's parameter, so whoever opens the dialog
        // decides what closing does.
        addButton(*view, getImageSheet("ui", "s"), {.name = "closeBtn", .frame = "btn", .at = {240, 160}},
                  params());
    }
};

class Widgets : public BareGameTest {
protected:
    Widgets() {
        // Output size and resources are set before start(), which builds the game on them; the
        // sheet and the button need the running screen and come after.
        device.renderer.output = {1440, 720};
        addSheet("ui/1/s", {"btn", "btn_pushed"});
        device.addResource("audio/tarvik/buttonsound.wav");
        start();
        app().scenes.add<Dialog>(DIALOG, app());
        sheet = screen().getImageSheet("ui", "s");
        screen().addButton(view(), sheet, {.name = "edgeBtn", .frame = "btn", .at = LEFT_EDGE},
                           [this] { ++taps; });
    }

    stage::ImageSheet sheet;
    int taps = 0;
};

TEST_F(Widgets, AnOverlayClosesByItsButtonOrThePaneAndGivesInputBack) {
    GlassPane pane(screen(), view());
    for (const bool byButton : {true, false}) {
        pane.openOverlay(DIALOG, pane.closeFunction());
        run(100ms);
        // Too early on purpose: the dialog is still coming in and must ignore this tap.
        tap("closeBtn");
        run(400ms);
        ASSERT_EQ(app().scenes.overlayName(), "dialog") << "its buttons wait for the enter event";
        EXPECT_EQ(pane.node()->alpha, GlassPane::MAX_ALPHA);

        byButton ? tap("closeBtn") : tap(LEFT_EDGE);
        run(400ms);
        // Input comes back one frame after this point, not as soon as the closing is asked for.
        EXPECT_FALSE(screen().userActionEnabled);
        run();
        EXPECT_TRUE(screen().userActionEnabled);
        EXPECT_FALSE(pane.isVisible());
        EXPECT_EQ(app().scenes.overlayName(), "");
    }
    // Of the four taps so far, three hit the close button and one the pane: early taps sound too,
    // the pane does not.
    EXPECT_EQ(device.audio.timesPlayed("buttonsound"), 3);
    tap(LEFT_EDGE);
    // Only the last tap arrived, so the pane had kept the earlier one at the same place from the
    // button.
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(app().loggingService->getAppFlowBuffer(), EndsWith(">TEST_onEdgeBtnEvent"));
}

TEST_F(Widgets, AnOverlayOpenedWhileAnotherClosesKeepsItsPane) {
    GlassPane pane(screen(), view());
    pane.openOverlay(DIALOG, pane.closeFunction());
    run(1s);
    pane.onOverlayClose();
    // The first overlay is still closing when the second opens. The end of that closing must
    // neither hide the pane nor give input back.
    run(200ms);
    pane.openOverlay(DIALOG, pane.closeFunction(), {.tapCloses = false});
    run(1s);
    tap(LEFT_EDGE);
    run(1s);
    EXPECT_TRUE(pane.isVisible());
    EXPECT_FALSE(screen().userActionEnabled);
    EXPECT_EQ(app().scenes.overlayName(), "dialog");
}

TEST_F(Widgets, TheLoadingPaneBlocksAtOnceAndAShowCancelsAHide) {
    LoadingGlassPaneWidget& pane = *app().loadingGlassPaneWidget;
    int hidden = 0;
    pane.show();
    // No frame has run since show(), so the pane has to block from the call itself.
    tap(LEFT_EDGE);
    pane.hide([&] { ++hidden; });
    run(100ms);
    pane.show();
    pane.show();
    const stage::NodePtr wheel = find("loadingWheel");
    const double before = wheel->rotation;
    run(1s);
    EXPECT_TRUE(pane.isShown());
    // The wheel turns 15 degrees in each frame of 17 ms, about 882 in a second, with one frame of
    // tolerance. A second show() must not double the speed.
    EXPECT_NEAR(wheel->rotation - before, 15 * 1000 / 17.0, 15);
    // The cancelled hide never calls back.
    EXPECT_EQ(hidden + taps, 0);

    pane.hide([&] { ++hidden; });
    pane.hide([&] { ++hidden; });
    run(1s);
    tap(LEFT_EDGE);
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(wheel->rotation, 0);
}

TEST_F(Widgets, ADecorationRunsAfterEachPauseUntilItIsPaused) {
    const stage::SpritePtr sprite =
        view().addSprite({{"normal", sheet.frames({"btn", "btn_pushed"}), 200ms, 1}});
    // Equal limits make the random pause exactly one second. With 200 ms of playing, the sprite
    // plays from about 1.0 to 1.2 s and again from 2.2 s, which the runs below rely on.
    RandomDelaySpriteAnimation animation(screen().scene().scope, app().random, sprite, {1s, 1s});
    animation.play();
    run(1100ms);
    EXPECT_TRUE(sprite->isPlaying());
    run(1s);
    EXPECT_EQ(sprite->alpha, 0);
    run(200ms);
    EXPECT_TRUE(sprite->isPlaying());
    animation.pause();
    run(1200ms);
    EXPECT_FALSE(sprite->isPlaying());
    EXPECT_EQ(sprite->alpha, 1);
}

TEST_F(Widgets, ALabelGrowsAwayFromItsAnchor) {
    const auto label = view().add<Label>(
        app().stage,
        LabelConfig{.text = "x", .at = {100, 50}, .shadowOffset = 3, .borderWidth = 1, .anchor = {0, 0.5}});
    label->setText("much longer");
    // With an anchor of 0 the left edge stays at x 100 and all growth goes to the right.
    EXPECT_DOUBLE_EQ(label->contentBounds().xMin, 100);
    EXPECT_DOUBLE_EQ(label->contentBounds().width(), 1 + label->getWidth() + 3);

    const auto box = view().add<Label>(app().stage, LabelConfig{.multiline = true});
    EXPECT_DOUBLE_EQ(box->width(), CW / 2);
    EXPECT_DOUBLE_EQ(box->height(), CH / 3);
}

}  // namespace
}  // namespace slots
