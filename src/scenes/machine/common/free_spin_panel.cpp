/*
 * Fills the free-spins layer group with a picture, a caption and a counter, then shows or hides
 * them by moving the whole group vertically. The two public calls check the flag and hand over to
 * one slide routine, which owns both the flag and the tween. The count is drawn separately, so it
 * can change whether the panel is in or out.
 */
#include "scenes/machine/common/free_spin_panel.hpp"

#include "content/build_constants.hpp"
#include "scenes/machine/common/machine_view.hpp"

namespace slots {
namespace {

constexpr double SLIDE_DISTANCE = 0.1 * CH;
constexpr Millis SLIDE_TIME = 500ms;
constexpr Millis TEST_SLIDE_TIME = 1ms;

}  // namespace

FreeSpinPanel::FreeSpinPanel(MachineView& view)
    : view_(view),
      step_(*view.screen.app.loggingService, "FREE_SPINS_LOGIC"),
      slide_(view.screen.scene().lifetime.child()) {
    const MachineOptions& options = view.options;
    stage::Group& group = *view.layers.freeSpinsDisplayGroup;
    group.name = "freeSpinsDisplayGroup";
    group.isVisible = false;
    panel_ = group.addImage(view.imageSheet.frame("Layer_(FreeSpins)_01"), options.layout.freeSpinsPanel,
                            fromArt(840, 160));
    // The caption frame has the same name in either sheet, so an optional pack only swaps the
    // source.
    const stage::ImageSheet captions =
        options.freeSpinsCaptionPack ? view.screen.getImageSheet(*options.freeSpinsCaptionPack, "freespins")
                                     : view.imageSheet;
    caption_ =
        group.addImage(captions.frame("free_spins"), options.layout.freeSpinsPanelImage, fromArt(670, 100));
    caption_->setScale(0.75);
    freeSpinsCountLabel_ =
        view.screen.addCounter(group, {.name = "freeSpinsCountLabel",
                                       .font = view.screen.bitmapFont(options.freeSpinsFont),
                                       .at = options.layout.freeSpinsCountLabel,
                                       .refPoint = RIGHT_BOTTOM,
                                       .maxWidth = fromArt(300),
                                       .charSize = fromArt(40, 80)});
    freeSpinsCountLabel_->drawValue(0);
}

void FreeSpinPanel::showFreeSpinPanel() {
    if (isShown_) return;
    step_("showFreeSpinPanel");
    slide(true);
}

void FreeSpinPanel::hideFreeSpinPanel() {
    if (!isShown_) return;
    step_("hideFreeSpinPanel");
    slide(false);
}

void FreeSpinPanel::updateFreeSpinsAmount(int count) {
    step_("updateFreeSpinsAmount");
    freeSpinsCountLabel_->drawValue(count);
}

// Leaves the panel picture in place; nothing in this class turns the two labels on again.
void FreeSpinPanel::hideLabels() {
    caption_->isVisible = freeSpinsCountLabel_->isVisible = false;
}

// The flag flips before the tween has run, so isShown() tells where the panel is heading.
// Cancelling first keeps an opposite slide from pulling at the same y.
void FreeSpinPanel::slide(bool shown) {
    isShown_ = shown;
    // Both the machine's option and the app constant must be set to shorten the slide.
    const bool testSpins = view_.options.honoursTestSpins && view_.screen.app.constants.TEST_SPINS;
    slide_.cancelAll();
    slide_.tween(view_.layers.freeSpinsDisplayGroup, {.y = shown ? SLIDE_DISTANCE : 0},
                 testSpins ? TEST_SLIDE_TIME : SLIDE_TIME);
}

}  // namespace slots
