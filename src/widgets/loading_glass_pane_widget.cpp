/*
 * Covers the app with a dark pane and a turning wheel on the stage's top layer. Showing starts the
 * wheel's timer and a fade in; hiding fades out first, and only then stops the timer and makes the
 * group invisible. One scope holds the timer and the fades, so cancelling it clears whatever an
 * earlier call left running.
 */
#include "widgets/loading_glass_pane_widget.hpp"

#include "services/app.hpp"
#include "services/packs/image_sheet_service.hpp"
#include "stage/stage.hpp"
#include "widgets/pane.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

constexpr double HIDDEN_ALPHA = 0.01;
constexpr double SHOWN_ALPHA = 0.7;
constexpr Millis FADE_TIME = 300ms;
constexpr Millis TURN_PERIOD = 17ms;
constexpr double TURN_DEGREES = 15;

}  // namespace

LoadingGlassPaneWidget::LoadingGlassPaneWidget(App& app) : scope_(app.stage) {
    const stage::ImageSheet sheet =
        app.imageSheets->getImageSheet(packNamed(app, "universal"), "loading_wheel");
    group_ = app.stage.topLayer().addGroup();
    group_->name = "loadingGlassPane";
    group_->isVisible = false;
    group_->alpha = HIDDEN_ALPHA;
    group_->addRect(PANE_BOX, PANE_COLOR);
    wheel_ = group_->addImage(sheet.frame("wheel"), onScreen(0.5, 0.5), fromArt(126, 126));
    wheel_->name = "loadingWheel";
    swallowTouches(*group_);
}

void LoadingGlassPaneWidget::show() {
    // Without this a second `show` would add another timer and the wheel would turn twice as fast.
    scope_.cancelAll();
    hiding_ = false;
    group_->toFront();
    group_->isVisible = true;
    // 24 steps of 15 degrees make a full turn, about 408 ms.
    scope_.every(TURN_PERIOD, [this] { wheel_->rotation += TURN_DEGREES; });
    fade_ = scope_.tween(group_, {.alpha = SHOWN_ALPHA}, FADE_TIME);
}

void LoadingGlassPaneWidget::hide(Callback onHidden) {
    // A repeated `hide` does not restart the fade; its `onHidden` joins the one already running.
    if (!std::exchange(hiding_, true)) {
        fade_.cancel();
        fade_ = scope_.tween(group_, {.alpha = HIDDEN_ALPHA}, FADE_TIME).then([this] {
            scope_.cancelAll();
            hiding_ = false;
            wheel_->rotation = 0;
            group_->isVisible = false;
        });
    }
    if (onHidden) fade_.then(std::move(onHidden));
}

bool LoadingGlassPaneWidget::isShown() const {
    return group_->isVisible;
}

}  // namespace slots
