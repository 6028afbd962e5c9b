/*
 * Dims the host scene behind an overlay and keeps the pane's fade, the tap action and the host's
 * input in step. Opening switches input off, fades the pane in and then shows the overlay; closing
 * fades both out, and a timer gives the input back. The two handles, one for the fade and one for
 * that timer, let a new opening or closing call off what the previous one left pending.
 */
#include "widgets/glass_pane.hpp"

#include "services/analytics/logging_service.hpp"
#include "stage/scene_manager.hpp"
#include "widgets/pane.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

constexpr Millis FADE_TIME = 400ms;
// 10 ms longer than the fade, so input comes back only once the pane is due to be gone.
constexpr Millis INPUT_DELAY = 410ms;

}  // namespace

GlassPane::GlassPane(Screen& host, stage::Group& parent, std::string touchStep)
    : host_(host), scope_(host.childScope()), pane_(parent.addRect(PANE_BOX, PANE_COLOR)) {
    pane_->name = "glassPane";
    pane_->alpha = MIN_ALPHA;
    pane_->isVisible = false;
    pane_->setTouchListener([this, touchStep = std::move(touchStep)](const stage::TouchEvent& event) {
        host_.step(touchStep);
        // A copy, because the action may clear or replace the member while it runs, as
        // `onOverlayClose` does.
        const Callback onTap = onGlassPaneTouchEnded;
        if (onTap && event.phase == stage::TouchPhase::ended) onTap();
        return true;
    });
}

void GlassPane::openOverlay(stage::Destination overlay, const OverlayOpening& opening) {
    if (!opening.keepsInput) {
        // The timer of an earlier close would otherwise switch input on beneath the new overlay.
        restoreInput_.cancel();
        host_.userActionEnabled = false;
    }
    fadeIn(opening.opener, opening.component);
    onGlassPaneTouchEnded = opening.tapCloses ? closeFunction() : nullptr;
    host_.app.scenes.showOverlay(std::move(overlay), {opening.effect, opening.time, opening.isModal});
}

void GlassPane::onOverlayClose() {
    host_.step("onOverlayClose");
    if (onClosing) onClosing();
    host_.app.scenes.hideOverlay({stage::Effect::fade, FADE_TIME});
    onGlassPaneTouchEnded = nullptr;

    restoreInput_.cancel();
    restoreInput_ = scope_.after(INPUT_DELAY, [this] {
        host_.step("onOverlayClose_timer1");
        host_.userActionEnabled = true;
        if (onInputRestored) onInputRestored();
    });
    fade_.cancel();
    fade_ = scope_.tween(pane_, {.alpha = MIN_ALPHA}, FADE_TIME).then([this] {
        host_.step("onOverlayClose_transition1");
        pane_->isVisible = false;
    });
}

void GlassPane::fadeIn(const std::string& opener, const std::string& component) {
    // A pane that is up already goes on from where it stands, so one overlay replaces another without a
    // flash.
    show(isVisible() ? pane_->alpha : MIN_ALPHA);
    fade_ = scope_.tween(pane_, {.alpha = MAX_ALPHA}, FADE_TIME);
    if (opener.empty()) return;
    fade_.then([this, step = opener + "_transition1", component] {
        if (component.empty()) return host_.step(step);
        host_.app.loggingService->logAppFlowStep(component + "_" + step);
    });
}

void GlassPane::show(double alpha) {
    // A fade-out left running would hide the pane again at its end.
    fade_.cancel();
    pane_->alpha = alpha;
    pane_->isVisible = true;
}

// Touches neither the host's input nor a pending `restoreInput_`, which still fires.
void GlassPane::hide() {
    fade_.cancel();
    pane_->isVisible = false;
    onGlassPaneTouchEnded = nullptr;
}

bool GlassPane::isVisible() const {
    return pane_->isVisible;
}

}  // namespace slots
