/*
 * Groups the level number with the experience bar and its label, so that one flag hides them
 * together. The first drawing happens in the constructor; later updates read the user record
 * again.
 */
#include "scenes/machine/common/level_display.hpp"

#include "scenes/machine/common/machine_view.hpp"

namespace slots {
namespace {

// The bar's picture and label both go into the caller's group, which is what lets hide() reach
// them.
ExperienceBar addBar(MachineView& view, stage::Group& group) {
    const MachineLayout& layout = view.options.layout;
    const stage::ImagePtr bar = group.addImage(view.imageSheet.frame("Layer_(Indikator)_01"),
                                               layout.experienceProgressBar, EXPERIENCE_PROGRESS_BAR_SIZE);
    bar->name = "experienceProgressBar";
    return {view.screen, bar,
            view.screen.addCounter(group, {.name = "experienceLabel",
                                           .font = view.smallFont,
                                           .at = layout.experienceLabel,
                                           .maxWidth = fromArt(250),
                                           .formatter = Formatter::newExperienceFormatter()})};
}

}  // namespace

// Both the bar and the level label are built inside group_, so group_ must stay declared before
// them in the class.
LevelDisplay::LevelDisplay(MachineView& view)
    : view_(view),
      group_(view.layers.counters->addGroup()),
      bar_(addBar(view, *group_)),
      levelLabel_(view.screen.addCounter(*group_, {.name = "levelLabel",
                                                   .font = view.screen.bitmapFont(view.options.levelFont),
                                                   .at = view.options.layout.levelLabel,
                                                   .maxWidth = view.options.layout.levelLabelWidth,
                                                   .charSize = fromArt(50, 100)})) {
    bar_.draw();
    levelLabel_->drawValue(view.screen.user().level);
}

// The level is redrawn at once, while the bar counts towards its new value.
void LevelDisplay::updateExperienceProgressBar() {
    levelLabel_->drawValue(view_.screen.user().level);
    bar_.count();
}

void LevelDisplay::hide() {
    group_->isVisible = false;
}

}  // namespace slots
